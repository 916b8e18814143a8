#!/usr/bin/env bash
# Runs every test of ZEMOK: installs what is missing (as root), builds the native tests with g++
# (ASan + UBSan) and with clang++ (warnings are errors in both), runs each fuzz target for a short
# fixed time, builds zemok.exe with mingw-w64, runs the seam's contract under Wine, and runs the
# unit, scenario and end-to-end tests.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${ZEMOK_JOBS:-$(nproc 2>/dev/null || echo 2)}  # ZEMOK_JOBS=2 on a shared machine

step() { printf '\n=== %s (at %d s)\n' "$*" "$SECONDS"; }

step "dependencies"
bash scripts/install-deps.sh
# The template Wine prefix is made meanwhile when it is missing, beside the builds: the prefixes
# of the contract step and of the end-to-end workers are copies of it.
mkdir -p build
bash scripts/wine-prefix.sh >build/wine-prefix.log 2>&1 </dev/null &

step "code layout (clang-format)"
git ls-files -z 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' | xargs -0 clang-format --dry-run -Werror

step "layers (every include points down)"
bash scripts/check-layers.sh
bash scripts/test-check-layers.sh

step "native build and tests (g++, sanitizers)"
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
ctest --preset native -j "$jobs"

step "example scripts under zemok-dry"
bash scripts/test-examples.sh

step "zemok-check over the example scripts"
build/native/zemok-check examples/*.scr examples/backup/drive-c/BACKUP.SCR

step "grammar tests of the editor extension"
bash scripts/test-grammar.sh

step "native build and tests (clang++)"
cmake --preset clang >/dev/null
cmake --build --preset clang -j "$jobs"
ctest --preset clang -j "$jobs"

step "fuzz targets, a short run each (clang++, libFuzzer, ASan + UBSan)"
ZEMOK_FUZZ_FRESH=1 bash scripts/fuzz.sh 15

step "zemok.exe (mingw-w64)"
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$jobs"

step "the seam's contract against the Win32 backend, under Wine"
bash scripts/test-contract.sh

step "end-to-end tests under Wine"
bash scripts/test-e2e.sh

step "all tests passed"
