#!/usr/bin/env bash
# Runs the seam's contract (tests/contract) against the Win32 backend: builds zemok-contract.exe
# with the win32 preset and runs it under Wine (see scripts/wine-env.sh). The same tests run
# natively against the simulated desktop as part of ctest. Arguments go to the test program
# (--gtest_filter=...).
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f build/win32/build.ninja ] || cmake --preset win32 >/dev/null
cmake --build --preset win32 --target zemok-contract

source scripts/wine-env.sh
trap zemok_wine_down EXIT
# Wine's output goes to a file: its background services would hold a pipe open.
log="$ZEMOK_WINE_LOGS/contract.txt"
status=0
wine build/win32/zemok-contract.exe --gtest_color=no "$@" >"$log" 2>&1 || status=$?
cat "$log"
exit "$status"
