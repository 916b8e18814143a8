#!/usr/bin/env bash
# Runs the end-to-end tests: builds zemok.exe, its test build zemok-test.exe and the test tools
# (tests/e2e/tools) with the win32 preset, then runs tests/e2e/run.py under Wine on our own Xvfb
# (see scripts/wine-env.sh).
# Arguments go to run.py: -v, -x, -k PATTERN, test names (test_about.AboutBoxTest).
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f build/win32/build.ninja ] || cmake --preset win32 >/dev/null
cmake --build --preset win32

source scripts/wine-env.sh
trap zemok_wine_down EXIT
python3 tests/e2e/run.py "$@"
