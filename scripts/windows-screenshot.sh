#!/usr/bin/env bash
# Builds BrenConfig.exe for 64-bit Windows and saves a picture of its settings dialog, started
# under wine64 on a virtual display on a copy of sample-game/, to docs/BrenConfig-windows.png
# (or to the path given).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake --preset windows-x64
cmake --build --preset windows-x64 -j "$(nproc)" --target BrenConfig WindowReport StandInWinmm

build=build/windows-x64
helpers=$build/config/windows/tests/helpers
# The system's python: the driver goes on as the user nobody, who cannot read one in /root.
driver=(/usr/bin/python3 config/windows/tests/brenconfig_wine.py
  --session "$build/screenshot-session.json" --wine /usr/lib/wine/wine64
  --program "$build/bin/BrenConfig.exe" --window-report "$helpers/WindowReport.exe"
  --stand-in-winmm "$helpers/winmm.dll")
"${driver[@]}" --setup
trap '"${driver[@]}" --cleanup' EXIT
"${driver[@]}" --screenshot "${1:-docs/BrenConfig-windows.png}" --sample-game sample-game
