#!/usr/bin/env bash
# Measures zemok.exe under Wine beside the peers Wine ships, under one prefix, and prints a table:
#   - start to exit: a one-line script against `cmd /c` of an empty batch file, once on the bare
#     X server (no window manager: Wine's root desktop) and once in Wine's virtual desktop;
#   - a counting loop (INC, IF ... GOTO DONE, GOTO LOOP) in memory mode (/M) and in streaming mode,
#     as the same loop in VBScript (cscript) and as a batch file in cmd.exe, and in the dry run
#     (zemok-dry /M, natively, preset release) and its debug adapter (zemok-dry --dap, no stop),
#     in iterations per second, each with its own start-up taken off;
#   - the ratios the project holds itself to: memory mode to VBScript, streaming mode to cmd.exe,
#     the dry run and the debug adapter to memory mode;
#   - how long after its time each of WAIT 1, WAIT 2 and WAIT 5 ends, timed from inside the
#     script by the change times of INI files written before and after it (the latest of the runs).
# Each loop figure is the median of several runs (-r, default 5), the runs of the programs taken
# in turns, so that what else loads the machine falls on all of them alike; a start-up is the
# shortest of its runs (a fixed cost, which the machine's load only ever adds to), so that what is
# taken off a loop is never more than its start-up. Then the native
# benchmark of the run loop on the simulated desktop is built (preset bench) and run, the
# language server's time from a change of a 16,000-line script to its diagnostics is measured,
# and the debug adapter is timed stepping forward and back after 40,000 lines, unless
# --no-native is given.
#
#   scripts/bench.sh [-r RUNS] [--memory N] [--stream N] [--cmd N] [--dry N] [--before EXE]
#                    [--no-native]
#
# --before names an older zemok.exe measured in the same run, in a column of its own. ZEMOK_EXE
# names the zemok.exe to measure; without it the win32 preset is built first. Timings depend on
# what else runs on the machine (the table names its load): compare the ratios.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=5 memory_n=2000000 stream_n=300000 cmd_n=20000 dry_n=300000 native=1 before=""
while [ $# -gt 0 ]; do
  case "$1" in
  -r) runs=$2; shift 2 ;;
  --memory) memory_n=$2; shift 2 ;;
  --stream) stream_n=$2; shift 2 ;;
  --cmd) cmd_n=$2; shift 2 ;;
  --dry) dry_n=$2; shift 2 ;;
  --before) before=$(realpath "$2"); shift 2 ;;
  --no-native) native=0; shift ;;
  *) echo "bench: unknown argument $1" >&2; exit 2 ;;
  esac
done

if [ -z "${ZEMOK_EXE:-}" ]; then
  [ -f build/win32/build.ninja ] || cmake --preset win32 >/dev/null
  cmake --build --preset win32 -j4 >/dev/null
  ZEMOK_EXE=build/win32/zemok.exe
fi
ZEMOK_EXE=$(realpath "$ZEMOK_EXE")
[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build --preset release -j4 >/dev/null
dry_exe=$(realpath build/release/zemok-dry)
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

source scripts/wine-env.sh
dir="$WINEPREFIX/drive_c/zemok-bench"
win='C:\zemok-bench'
# The bare-server runs use copies of zemok.exe, and cmd.exe, each told by its own AppDefaults key
# to use a desktop with no size, which Wine shows on the root window of the X server.
bare_desktop=ZemokBenchRoot
bare_apps=(zemokbare0.exe zemokbare1.exe cmd.exe)
bare_keys() {
  local action=$1 app key
  for app in "${bare_apps[@]}"; do
    key="HKCU\\Software\\Wine\\AppDefaults\\$app"
    if [ "$action" = add ]; then
      wine reg add "$key\\Explorer" /v Desktop /d "$bare_desktop" /f
    else
      wine reg delete "$key" /f
    fi
  done >/dev/null 2>&1 </dev/null || true
}
bench_down() {
  bare_keys delete
  zemok_wine_down
}
trap bench_down EXIT
bare_keys delete

rm -rf "$dir"
mkdir -p "$dir"
crlf() { printf '%s\r\n' "$@"; }
crlf "REM one line" >"$dir/one.scr"
: >"$dir/empty.bat"
crlf "' nothing" >"$dir/empty.vbs"
crlf 'SET $I=0' ':LOOP' 'INC $I' "IF %\$I%==>\$N GOTO DONE" 'GOTO LOOP' ':DONE' \
  "SET $win\\out.ini|bench|count=%\$I%" >"$dir/loop.tpl"
crlf '@echo off' 'set I=0' ':LOOP' 'set /a I+=1' "if %I%==\$N goto DONE" 'goto LOOP' ':DONE' \
  "echo %I%>$win\\cmd-out.txt" >"$dir/cmdloop.tpl"
crlf 'Dim i, f' 'i = 0' 'Do' '  i = i + 1' '  If i >= $N Then Exit Do' 'Loop' \
  'Set f = CreateObject("Scripting.FileSystemObject").CreateTextFile("'"$win"'\vbs-out.txt", True)' \
  'f.WriteLine i' 'f.Close' >"$dir/vbsloop.tpl"
loop_script() { sed "s/\\\$N/$2/" "$dir/$1.tpl" >"$dir/$3"; }
waits=(1 2 5)
wait_lines=("SET $win\\mark0.ini|t|k=1")
for ((i = 0; i < ${#waits[@]}; i++)); do
  wait_lines+=("WAIT ${waits[i]}" "SET $win\\mark$((i + 1)).ini|t|k=1")
done
crlf "${wait_lines[@]}" >"$dir/waits.scr"
loop_script loop "$memory_n" mem.scr
loop_script loop "$stream_n" stream.scr
loop_script cmdloop "$cmd_n" loop.bat
loop_script vbsloop "$memory_n" loop.vbs
# The dry run's own directory is its drive C: (a loop writes its INI file there, and a run of
# another loop finds none of it); its line limit is raised above the loop's 3 lines an iteration.
drydir="$dir/dry"
mkdir -p "$drydir"
crlf 'REM one line' >"$drydir/one.scr"
sed "s/\\\$N/$dry_n/" "$dir/loop.tpl" >"$drydir/loop.scr"
printf '[run]\nline limit = 100000000\n' >"$drydir/loop.scenario"

now() { date +%s.%N; }
# median FILE: the median of the numbers in FILE, one a line.
median() { sort -g "$1" | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# time_once PROGRAM ARGS...: one wall-clock time of the program under Wine, in seconds.
time_once() {
  local t0 t1
  t0=$(now)
  timeout 900 wine "$@" >"$ZEMOK_WINE_LOGS/bench.out" 2>&1 </dev/null ||
    { echo "bench: wine $* failed or ran out of time" >&2; return 1; }
  t1=$(now)
  awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }'
}
# time_native PROGRAM ARGS...: the same for a program of this machine.
time_native() {
  local t0 t1
  t0=$(now)
  timeout 900 "$@" >"$ZEMOK_WINE_LOGS/bench.out" 2>&1 </dev/null ||
    { echo "bench: $* failed or ran out of time" >&2; return 1; }
  t1=$(now)
  awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }'
}
# time_dap SCRIPT [SCENARIO]: a debugging session's run from its configurationDone to its end.
time_dap() { timeout 900 python3 tests/bench/dap_run.py "$dry_exe" "$@"; }
# The loop's count as the program wrote it at its end, so a figure always belongs to a whole run.
# (INI names are folded to upper case on the way, so the file is found in any case.)
check_count() {
  local file expected=$2 where=${3:-$dir}
  file=$(find "$where" -maxdepth 1 -iname "$1" | head -1)
  grep -qi "$expected" "$file" 2>/dev/null ||
    { echo "bench: the loop did not count to $expected (see $where/$1)" >&2; exit 1; }
  rm -f "$file"
}
rate() { awk -v n="$1" -v t="$2" -v s="$3" 'BEGIN { d = t - s; if (d <= 0) print "n/a"; else printf "%.0f", n / d }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "n/a" || b == "n/a" || b == 0) print "n/a"; else printf "%.2f", a / b }'; }
group() { echo "$1" | sed ':a;s/\B[0-9]\{3\}\>/,&/;ta'; }

# late_waits EXE: how many milliseconds after its time each wait ended, the latest of $runs runs.
# (INI names are folded to upper case on the way, so the marks are found in any case.)
late_waits() {
  local exe=$1 r i mark late=() t
  for ((r = 0; r < runs; r++)); do
    rm -f "$dir"/[Mm][Aa][Rr][Kk]*.[Ii][Nn][Ii]
    time_once "$exe" "$win\\waits.scr" >/dev/null
    t=()
    for ((i = 0; i <= ${#waits[@]}; i++)); do
      mark=$(find "$dir" -maxdepth 1 -iname "mark$i.ini" | head -1)
      [ -n "$mark" ] || { echo "bench: the WAIT script wrote no mark$i.ini" >&2; exit 1; }
      t+=("$(stat -c %.9Y "$mark")")
    done
    for ((i = 0; i < ${#waits[@]}; i++)); do
      late[i]=$(awk -v a="${t[i]}" -v b="${t[i + 1]}" -v n="${waits[i]}" -v m="${late[i]:-}" \
        'BEGIN { l = (b - a - n) * 1000; if (m == "" || l > m) m = l; printf "%.0f", m }')
    done
  done
  echo "${late[@]}"
}

declare -a exes r_waits names
exes[1]=$ZEMOK_EXE names[1]="ZEMOK" names[0]="before"
columns=(1)
if [ -n "$before" ]; then
  exes[0]=$before
  columns=(0 1)
fi
times="$dir/times"
mkdir -p "$times"
# take NAME COMMAND...: one more time of NAME, into its list.
take() {
  local name=$1
  shift
  "$@" >>"$times/$name"
}

# Start to exit of each program, taken in turns; start-ups are short, so each is taken three
# times as often as a loop.
startups() {
  local desktop=$1 i k exe
  for ((i = 0; i < 3 * runs; i++)); do
    for k in "${columns[@]}"; do
      exe=${exes[k]}
      [ "$desktop" = bare ] && exe="$dir/zemokbare$k.exe"
      take "$desktop$k" time_once "$exe" "$win\\one.scr"
    done
    take "${desktop}cmd" time_once cmd /c "$win\\empty.bat"
    [ "$desktop" = virtual ] || continue
    take vbsstart time_once cscript //nologo "$win\\empty.vbs"
    take drystart time_native "$dry_exe" --quiet "$drydir/one.scr"
    take dapstart time_dap "$drydir/one.scr"
  done
}

for k in "${columns[@]}"; do
  cp "${exes[k]}" "$dir/zemokbare$k.exe"
  wine "${exes[k]}" "$win\\one.scr" >/dev/null 2>&1 </dev/null
done
wine cmd /c "$win\\empty.bat" >/dev/null 2>&1 </dev/null
wine cscript //nologo "$win\\empty.vbs" >/dev/null 2>&1 </dev/null
echo "bench: start to exit, virtual desktop" >&2
startups virtual
echo "bench: start to exit, bare X server" >&2
bare_keys add
for k in "${columns[@]}"; do wine "$dir/zemokbare$k.exe" "$win\\one.scr" >/dev/null 2>&1 </dev/null; done
wine cmd /c "$win\\empty.bat" >/dev/null 2>&1 </dev/null # the first program on the bare desktop
startups bare
bare_keys delete

echo "bench: the loops, $runs rounds (memory mode and VBScript $memory_n iterations, streaming" \
  "$stream_n, cmd.exe $cmd_n, the dry run $dry_n)" >&2
for ((i = 0; i < runs; i++)); do
  for k in "${columns[@]}"; do
    take "memory$k" time_once "${exes[k]}" /M "$win\\mem.scr"
    check_count out.ini "count=$memory_n"
    take "stream$k" time_once "${exes[k]}" "$win\\stream.scr"
    check_count out.ini "count=$stream_n"
  done
  take vbs time_once cscript //nologo "$win\\loop.vbs"
  check_count vbs-out.txt "$memory_n"
  take cmd time_once cmd /c "$win\\loop.bat"
  check_count cmd-out.txt "$cmd_n"
  take dry time_native "$dry_exe" --quiet --scenario "$drydir/loop.scenario" /M "$drydir/loop.scr"
  take dap time_dap "$drydir/loop.scr" "$drydir/loop.scenario"
done
for k in "${columns[@]}"; do
  echo "bench: ${names[k]}: WAIT ${waits[*]}" >&2
  r_waits[k]=$(late_waits "${exes[k]}")
done
# The dry run's own INI file is on its simulated drive: the transcript says what it wrote.
"$dry_exe" --transcript "$drydir/transcript.txt" --scenario "$drydir/loop.scenario" /M "$drydir/loop.scr" &&
  tail -3 "$drydir/transcript.txt" | grep -q "count=$dry_n" ||
  { echo "bench: the dry run did not count to $dry_n" >&2; exit 1; }

declare -A start rates
for name in bare0 bare1 barecmd virtual0 virtual1 virtualcmd vbsstart drystart dapstart; do
  [ -f "$times/$name" ] && start[$name]=$(sort -g "$times/$name" | head -1)
done
for k in "${columns[@]}"; do
  rates[memory$k]=$(rate "$memory_n" "$(median "$times/memory$k")" "${start[virtual$k]}")
  rates[stream$k]=$(rate "$stream_n" "$(median "$times/stream$k")" "${start[virtual$k]}")
done
rates[vbs]=$(rate "$memory_n" "$(median "$times/vbs")" "${start[vbsstart]}")
rates[cmd]=$(rate "$cmd_n" "$(median "$times/cmd")" "${start[virtualcmd]}")
rates[dry]=$(rate "$dry_n" "$(median "$times/dry")" "${start[drystart]}")
rates[dap]=$(rate "$dry_n" "$(median "$times/dap")" "${start[dapstart]}")

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
echo
echo "ZEMOK under $(wine --version 2>/dev/null) on Xvfb; $cpu, $(nproc) processors;"
echo "load average $load_before at the start, $(cut -d' ' -f1-3 /proc/loadavg) at the end"
echo "loops: medians of $runs runs, the programs in turns, each with its own start-up taken off;"
echo "start-ups: the shortest of $((3 * runs))"
echo
row() { printf '| %-32s |' "$1"; shift; printf ' %14s |' "$@"; printf '\n'; }
rule() { printf '|%s|' "----------------------------------"; for ((c = 0; c < $1; c++)); do printf '%s|' "---------------:"; done; printf '\n'; }
header=("")
for k in "${columns[@]}"; do header+=("${names[k]}"); done
header+=("cmd.exe" "VBScript")
row "${header[@]}"
rule $((${#columns[@]} + 2))
seconds() { [ -n "${1:-}" ] && printf '%.3f s' "$1" || echo ""; }
for desktop in virtual bare; do
  [ "$desktop" = bare ] && cells=("start to exit, bare X server") || cells=("start to exit, virtual desktop")
  for k in "${columns[@]}"; do cells+=("$(seconds "${start[$desktop$k]}")"); done
  cells+=("$(seconds "${start[${desktop}cmd]}")")
  [ "$desktop" = virtual ] && cells+=("$(seconds "${start[vbsstart]}")") || cells+=("")
  row "${cells[@]}"
done
cells=("loop, memory mode (/M), it/s")
for k in "${columns[@]}"; do cells+=("$(group "${rates[memory$k]}")"); done
row "${cells[@]}" "$(group "${rates[cmd]}")" "$(group "${rates[vbs]}")"
cells=("loop, streaming mode, it/s")
for k in "${columns[@]}"; do cells+=("$(group "${rates[stream$k]}")"); done
row "${cells[@]}" "" ""
for ((i = 0; i < ${#waits[@]}; i++)); do
  cells=("WAIT ${waits[i]}: ends after its time, latest")
  for k in "${columns[@]}"; do
    read -ra late <<<"${r_waits[k]}"
    cells+=("${late[i]} ms")
  done
  row "${cells[@]}" "" ""
done
echo
echo "zemok-dry (preset release, natively): start $(seconds "${start[drystart]}"), loop $(group "${rates[dry]}") it/s;"
echo "its debug adapter, no stop: start $(seconds "${start[dapstart]}"), loop $(group "${rates[dap]}") it/s"
echo
printf '| %-40s | %8s |\n' "ratio" "${names[1]}"
printf '|%s|%s|\n' "------------------------------------------" "---------:"
for k in "${columns[@]}"; do
  [ "$k" = 1 ] || continue
  printf '| %-40s | %8s |\n' "memory mode : VBScript (at least 2)" "$(ratio "${rates[memory$k]}" "${rates[vbs]}")"
  printf '| %-40s | %8s |\n' "streaming mode : cmd.exe (at least 30)" "$(ratio "${rates[stream$k]}" "${rates[cmd]}")"
  printf '| %-40s | %8s |\n' "dry run : memory mode (at least 1)" "$(ratio "${rates[dry]}" "${rates[memory$k]}")"
  printf '| %-40s | %8s |\n' "debug adapter : memory mode (at least 0.5)" "$(ratio "${rates[dap]}" "${rates[memory$k]}")"
  printf '| %-40s | %8s |\n' "memory mode : cmd.exe" "$(ratio "${rates[memory$k]}" "${rates[cmd]}")"
  printf '| %-40s | %8s |\n' "start to exit : cmd.exe, virtual desktop" "$(ratio "${start[virtual$k]}" "${start[virtualcmd]}")"
done
if [ -n "$before" ]; then
  echo
  echo "before : now, memory mode $(ratio "${rates[memory0]}" "${rates[memory1]}"), streaming mode $(ratio "${rates[stream0]}" "${rates[stream1]}")"
fi

if [ "$native" = 1 ]; then
  echo "bench: native benchmark of the run loop (simulated desktop)" >&2
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j4 >/dev/null
  echo
  echo "native, on the simulated desktop (tests/bench/RunLoopBench.cpp), best of $runs repetitions:"
  echo
  build/bench/zemok_bench --benchmark_repetitions="$runs" --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
best = {}
for b in json.load(sys.stdin)["benchmarks"]:
    if b.get("run_type") == "iteration":
        best[b["run_name"]] = max(best.get(b["run_name"], 0), b.get("items_per_second", 0))
print("| %-40s | %18s |" % ("", "per second"))
print("|%s|%s|" % ("-" * 42, "-" * 19 + ":"))
for name, rate in best.items():
    unit = "expansions" if name.startswith("expansion") else "lines"
    print("| %-40s | %18s |" % (name, "{:,.0f} {}".format(rate, unit)))
'
  # The language server: a change of a 16,000-line script until its diagnostics come (the mark
  # editors hold a server to is 200 ms).
  cmake --build build/bench -j2 --target zemok-check >/dev/null
  echo
  python3 tests/bench/lsp_latency.py build/bench/zemok-check
  echo
  cmake --build --preset bench -j2 --target zemok-dry >/dev/null
  python3 tests/bench/dap_step_back.py build/bench/zemok-dry 40000 "$runs"
fi
