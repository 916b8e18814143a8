#!/usr/bin/env bash
# Runs the end-to-end tests: builds zemok.exe, its test build zemok-test.exe and the test tools
# (tests/e2e/tools) with the win32 preset, then runs tests/e2e under pytest, each worker with a
# Wine prefix, a wineserver and an Xvfb of its own (tests/e2e/conftest.py, scripts/wine-env.sh).
# The slowest tests are listed at the end.
#   scripts/test-e2e.sh [pytest arguments]    e.g. -x, -k SPLIT, test_about.py, -m "not slow"
# Test files are named relative to tests/e2e. ZEMOK_E2E_WORKERS sets the number of workers
# (default ZEMOK_JOBS, else the number of processors, at most 8); 0, or the arguments -p no:xdist,
# run everything in one process.
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f build/win32/build.ninja ] || cmake --preset win32 >/dev/null
cmake --build --preset win32

# Debian's pytest belongs to Debian's Python, which a python3 of another origin on PATH may hide.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
if ! "$python" -c 'import pytest, xdist' 2>/dev/null; then
  echo "test-e2e: pytest and pytest-xdist are missing (scripts/install-deps.sh installs them)" >&2
  exit 1
fi

# A worker whose prefix is missing copies the template prefix (made first when it is missing).
bash scripts/wine-prefix.sh </dev/null

workers=${ZEMOK_E2E_WORKERS:-${ZEMOK_JOBS:-$(nproc 2>/dev/null || echo 2)}}
[ "$workers" -gt 8 ] && workers=8

cd tests/e2e
for arg in "$@"; do
  case $arg in no:xdist | -pno:xdist) workers=0 ;; esac
done
started=$SECONDS
status=0
if [ "$workers" = 0 ]; then
  "$python" -m pytest "$@" || status=$?
else
  # Each test goes to a free worker, but those that share a set-up or the print server go
  # together (tests/e2e/conftest.py, set_up_group).
  "$python" -m pytest -n "$workers" --dist loadgroup "$@" || status=$?
fi
[ "$status" = 0 ] || exit "$status"
echo "test-e2e: end-to-end tests done in $((SECONDS - started)) s"
