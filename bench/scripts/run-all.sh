#!/usr/bin/env bash
# Builds the benchmarks in the default preset and runs each at full length (several minutes):
# the figures of the README's benchmark section come from this.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build/default
cmake --preset default >/dev/null
cmake --build "$build" --target bench_vqmath bench_settings bench_startup bench_trigger -j2

echo "== VqMath against glm: TSC cycles per call"
"$build/bench/bench_vqmath" --rounds 101
echo
echo "== VqMath against glm: instructions per call (callgrind)"
bench/scripts/vqmath-instructions.sh "$build"
echo
echo "== Load and Save against cat and cp"
"$build/bench/bench_settings"
echo
echo "== BrenConfig start-up against a bare Qt dialog (Xvfb)"
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/bench_startup"
echo
echo "== Trigger detection: virtual joystick press to OK"
"$build/bench/bench_trigger"
