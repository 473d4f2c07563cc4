#!/usr/bin/env bash
# Instructions per call of each VqMath export and its glm peer, counted by callgrind: unlike
# time, the count does not depend on what else the machine is doing.
# Usage: bench/scripts/vqmath-instructions.sh [build dir]   (default build/default)
set -euo pipefail

build=${1:-build/default}
calls=10000
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

valgrind --tool=callgrind --callgrind-out-file="$out/cg" \
  "$build/bench/bench_vqmath" --calls "$calls" >/dev/null 2>"$out/log"

# Each dump names its side in "desc: Trigger: Client Request: <name>" and ends with "totals: <Ir>".
for dump in $(ls -v "$out"/cg.*); do
  name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
  ir=$(sed -n 's/^totals: //p' "$dump")
  [ -n "$name" ] && printf '%s\t%s\n' "$name" "$ir"
done | awk -F'\t' -v calls="$calls" '
  { split($1, part, " "); per[part[1], part[2]] = $2 / calls; if (!seen[part[1]]++) order[++n] = part[1] }
  END {
    printf "%-24s %10s %10s %8s\n", "export", "VqMath", "glm", "ratio"
    for (i = 1; i <= n; ++i) {
      name = order[i]; vq = per[name, "VqMath"]; glm = per[name, "glm"]
      if (glm) printf "%-24s %10.1f %10.1f %7.2fx\n", name, vq, glm, vq / glm
      else printf "%-24s %10.1f %10s %8s\n", name, vq, "-", "-"
    }
    # The 4-wide arithmetic of a 4x4 product is 16 multiplies and 12 adds.
    net = per["VqMatrixMulti", "VqMath"] - per["VqCalcLocalF", "VqMath"]
    printf "\nVqMatrixMulti: %.0f instructions net of the empty call; %.2fx the 28 of its arithmetic\n", net, net / 28
  }'
