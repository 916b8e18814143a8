#!/usr/bin/env bash
# Runs the end-to-end tests: zemok.exe and the test tools (built with the win32 preset when
# missing) under Wine on our own Xvfb. Arguments go to tests/e2e/run.py (-v, -k PATTERN, names).
set -euo pipefail
cd "$(dirname "$0")/.."

need_build=0
for exe in zemok winprobe; do
  [ -f "build/win32/$exe.exe" ] || need_build=1
done
if [ "$need_build" = 1 ]; then
  cmake --preset win32 >/dev/null
  cmake --build --preset win32
fi

source scripts/wine-env.sh
trap zemok_wine_down EXIT
python3 tests/e2e/run.py "$@"
