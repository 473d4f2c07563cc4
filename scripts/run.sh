#!/usr/bin/env bash
# Installs what is missing and builds. The dialog does not exist yet, so this runs the tests
# of what does exist instead.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
echo "BrenConfig is not built yet: running the tests of what exists."
ctest --preset default -j "$(nproc)"
