#!/usr/bin/env bash
# Runs the fuzz targets the build defines (one for each tests/fuzz/fuzz_*.cpp; libFuzzer with ASan
# and UBSan, preset "fuzz"), each for SECONDS (default 600), side by side (as many at once as
# ZEMOK_JOBS, default the number of processors), and fails when any of them finds a fault.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 30 fuzz_parse_line
# Each target starts from its seeds (tests/fuzz/seeds/NAME, NAME without "fuzz_") and the
# corpus its earlier runs grew (build/fuzz/corpus/NAME), with the dictionary tests/fuzz/zemok.dict
# (the debug adapter's target with tests/fuzz/dap.dict, the protocol's).
# A finding is written to build/fuzz/findings/NAME/ and named in the output. The executions
# each target reached are printed at its end. ZEMOK_FUZZ_FRESH=1 starts from the seeds alone (in a
# corpus thrown away afterwards), so a short run takes its fixed time however large the corpus of
# earlier runs has grown; the test command runs it so.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true

cmake --preset fuzz >/dev/null
# The build's output goes to a log, shown when the build fails (ninja writes its errors to stdout).
mkdir -p build/fuzz/logs
if ! cmake --build --preset fuzz -j "${ZEMOK_JOBS:-$(nproc 2>/dev/null || echo 2)}" >build/fuzz/logs/build.log 2>&1; then
  grep -E -B2 -A12 '^FAILED|error' build/fuzz/logs/build.log | head -80 >&2 || true
  echo "fuzz: the fuzz targets did not build (see build/fuzz/logs/build.log)" >&2
  exit 1
fi

# The targets the build defines (not every build/fuzz/fuzz_* file: a removed target's stays).
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(grep . build/fuzz/fuzz-targets.txt)
fi

# Line-level targets take one line; a whole script and a file's head take more, and a debugging
# session (its seeds nest arguments thousands deep) more still.
max_len() {
  case "$1" in
    fuzz_parse_line | fuzz_expand_line) echo 600 ;;
    fuzz_file_type) echo 2048 ;;
    fuzz_dap) echo 16384 ;;
    *) echo 4096 ;;
  esac
}

dictionary() {
  if [ -f "tests/fuzz/${1#fuzz_}.dict" ]; then echo "tests/fuzz/${1#fuzz_}.dict"; else echo tests/fuzz/zemok.dict; fi
}

# One target's run; its result goes to build/fuzz/logs/NAME.result (0: no finding).
fuzz_one() {
  local target=$1 name=${1#fuzz_} corpus findings log rc=0 runs
  corpus=build/fuzz/corpus/$name
  if [ "${ZEMOK_FUZZ_FRESH:-0}" = 1 ]; then
    corpus=build/fuzz/fresh/$name
    rm -rf "$corpus"
  fi
  findings=build/fuzz/findings/$name
  log=build/fuzz/logs/$name.log
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  # The finding's folder is named in full: a target may change its working folder while it runs.
  "build/fuzz/$target" "$corpus" "tests/fuzz/seeds/$name" -dict="$(dictionary "$target")" \
    -max_total_time="$seconds" -max_len="$(max_len "$target")" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$PWD/$findings/" -print_final_stats=1 >"$log" 2>&1 || rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ "$rc" -ne 0 ]; then
    {
      echo "fuzz: $target FOUND A FAULT after ${runs:-?} executions (exit $rc); see $log and $findings/"
      grep -E '^(==[0-9]+==ERROR|SUMMARY|.*broken promise|artifact_prefix|Test unit written)' "$log" || true
    } >"build/fuzz/logs/$name.report"
  else
    echo "fuzz: $target ${runs:-?} executions in ${seconds} s, no finding" >"build/fuzz/logs/$name.report"
    [ "${ZEMOK_FUZZ_FRESH:-0}" = 1 ] && rm -rf "$corpus"
  fi
  echo "$rc" >"build/fuzz/logs/$name.result"
}

parallel=${ZEMOK_JOBS:-$(nproc 2>/dev/null || echo 2)}
mkdir -p build/fuzz/logs
running=0
for target in "${targets[@]}"; do
  rm -f "build/fuzz/logs/${target#fuzz_}.result"
  fuzz_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

status=0
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  if [ "$(cat "build/fuzz/logs/$name.result" 2>/dev/null)" = 0 ]; then
    cat "build/fuzz/logs/$name.report"
  else
    cat "build/fuzz/logs/$name.report" >&2 2>/dev/null || echo "fuzz: $target did not report" >&2
    status=1
  fi
done
exit $status
