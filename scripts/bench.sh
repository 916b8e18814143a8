#!/usr/bin/env bash
# Measures zemok.exe under Wine beside Wine's own cmd.exe, under one prefix, and prints a table:
#   - start to exit: a one-line script against `cmd /c` of an empty batch file, once on the bare
#     X server (no window manager: Wine's root desktop) and once in Wine's virtual desktop;
#   - a counting loop (INC, IF ... GOTO DONE, GOTO LOOP) in memory mode (/M), in streaming mode
#     and as a batch file in cmd.exe, in iterations per second with the start-up taken off;
#   - how long after its time each of WAIT 1, WAIT 2 and WAIT 5 ends, timed from inside the
#     script by the change times of INI files written before and after it (the latest of the runs).
# Each figure is the best of several runs (-r, default 3). Then the native benchmark of the run
# loop on the simulated desktop is built (preset bench) and run, and the language server's time from
# a change of a 16,000-line script to its diagnostics is measured, unless --no-native is given.
#
#   scripts/bench.sh [-r RUNS] [--memory N] [--stream N] [--cmd N] [--before EXE] [--no-native]
#
# --before names an older zemok.exe measured in the same run, in a column of its own. ZEMOK_EXE
# names the zemok.exe to measure; without it the win32 preset is built first. Timings depend on
# what else runs on the machine (the table names its load): compare the ratios.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3 memory_n=2000000 stream_n=100000 cmd_n=20000 native=1 before=""
while [ $# -gt 0 ]; do
  case "$1" in
  -r) runs=$2; shift 2 ;;
  --memory) memory_n=$2; shift 2 ;;
  --stream) stream_n=$2; shift 2 ;;
  --cmd) cmd_n=$2; shift 2 ;;
  --before) before=$(realpath "$2"); shift 2 ;;
  --no-native) native=0; shift ;;
  *) echo "bench: unknown argument $1" >&2; exit 2 ;;
  esac
done

if [ -z "${ZEMOK_EXE:-}" ]; then
  [ -f build/win32/build.ninja ] || cmake --preset win32 >/dev/null
  cmake --build --preset win32 -j2 >/dev/null
  ZEMOK_EXE=build/win32/zemok.exe
fi
ZEMOK_EXE=$(realpath "$ZEMOK_EXE")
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
crlf 'SET $I=0' ':LOOP' 'INC $I' "IF %\$I%==>\$N GOTO DONE" 'GOTO LOOP' ':DONE' \
  "SET $win\\out.ini|bench|count=%\$I%" >"$dir/loop.tpl"
crlf '@echo off' 'set I=0' ':LOOP' 'set /a I+=1' "if %I%==\$N goto DONE" 'goto LOOP' ':DONE' \
  "echo %I%>$win\\cmd-out.txt" >"$dir/cmdloop.tpl"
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

now() { date +%s.%N; }
# best PROGRAM ARGS...: the shortest of $runs wall-clock times of the program, in seconds.
best() {
  local best="" i t0 t1
  for ((i = 0; i < runs; i++)); do
    t0=$(now)
    timeout 900 wine "$@" >"$ZEMOK_WINE_LOGS/bench.out" 2>&1 </dev/null ||
      { echo "bench: wine $* failed or ran out of time" >&2; return 1; }
    t1=$(now)
    best=$(awk -v a="$t0" -v b="$t1" -v m="$best" 'BEGIN { t = b - a; if (m == "" || t < m) m = t; print m }')
  done
  echo "$best"
}
# The loop's count as the program wrote it at its end, so a figure always belongs to a whole run.
# (INI names are folded to upper case on the way, so the file is found in any case.)
check_count() {
  local file expected=$2
  file=$(find "$dir" -maxdepth 1 -iname "$1" | head -1)
  grep -qi "$expected" "$file" 2>/dev/null ||
    { echo "bench: the loop did not count to $expected (see $dir/$1)" >&2; exit 1; }
  rm -f "$file"
}
rate() { awk -v n="$1" -v t="$2" -v s="$3" 'BEGIN { d = t - s; if (d <= 0) print "n/a"; else printf "%.0f", n / d }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "n/a" || b == "n/a" || b == 0) print "n/a"; else printf "%.2f", a / b }'; }
group() { echo "$1" | sed ':a;s/\B[0-9]\{3\}\>/,&/;ta'; }

# time_once PROGRAM ARGS...: one wall-clock time of the program, in seconds.
time_once() {
  local t0 t1
  t0=$(now)
  timeout 900 wine "$@" >"$ZEMOK_WINE_LOGS/bench.out" 2>&1 </dev/null ||
    { echo "bench: wine $* failed or ran out of time" >&2; return 1; }
  t1=$(now)
  awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }'
}
minimum() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'; }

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

declare -a exes r_memory r_stream r_waits names
exes[1]=$ZEMOK_EXE names[1]="ZEMOK" names[0]="before"
columns=(1)
if [ -n "$before" ]; then
  exes[0]=$before
  columns=(0 1)
fi

# Start to exit of each program, taken in turns, so that what else loads the machine falls on all
# of them alike; start-ups are short, so each is taken three times as often as a loop.
declare -A start
startups() {
  local desktop=$1 i k exe
  for ((i = 0; i < 3 * runs; i++)); do
    for k in "${columns[@]}"; do
      exe=${exes[k]}
      [ "$desktop" = bare ] && exe="$dir/zemokbare$k.exe"
      start[$desktop$k]=$(minimum "${start[$desktop$k]:-}" "$(time_once "$exe" "$win\\one.scr")")
    done
    start[${desktop}cmd]=$(minimum "${start[${desktop}cmd]:-}" "$(time_once cmd /c "$win\\empty.bat")")
  done
}

for k in "${columns[@]}"; do
  cp "${exes[k]}" "$dir/zemokbare$k.exe"
  wine "${exes[k]}" "$win\\one.scr" >/dev/null 2>&1 </dev/null
done
wine cmd /c "$win\\empty.bat" >/dev/null 2>&1 </dev/null
echo "bench: start to exit, virtual desktop" >&2
startups virtual
echo "bench: start to exit, bare X server" >&2
bare_keys add
for k in "${columns[@]}"; do wine "$dir/zemokbare$k.exe" "$win\\one.scr" >/dev/null 2>&1 </dev/null; done
wine cmd /c "$win\\empty.bat" >/dev/null 2>&1 </dev/null # the first program on the bare desktop
startups bare
bare_keys delete

echo "bench: cmd.exe: loop ($cmd_n iterations)" >&2
t=$(best cmd /c "$win\\loop.bat")
check_count cmd-out.txt "$cmd_n"
r_cmd=$(rate "$cmd_n" "$t" "${start[virtualcmd]}")
for k in "${columns[@]}"; do
  echo "bench: ${names[k]}: loop, memory mode ($memory_n iterations)" >&2
  t=$(best "${exes[k]}" /M "$win\\mem.scr")
  check_count out.ini "count=$memory_n"
  r_memory[k]=$(rate "$memory_n" "$t" "${start[virtual$k]}")
  echo "bench: ${names[k]}: loop, streaming mode ($stream_n iterations)" >&2
  t=$(best "${exes[k]}" "$win\\stream.scr")
  check_count out.ini "count=$stream_n"
  r_stream[k]=$(rate "$stream_n" "$t" "${start[virtual$k]}")
  echo "bench: ${names[k]}: WAIT ${waits[*]}" >&2
  r_waits[k]=$(late_waits "${exes[k]}")
done

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
echo
echo "ZEMOK under $(wine --version 2>/dev/null) on Xvfb; $cpu, $(nproc) processors;"
echo "load average $load_before at the start, $(cut -d' ' -f1-3 /proc/loadavg) at the end"
echo "best of $runs runs (start-ups: of $((3 * runs)), in turns with cmd.exe); loop rates with the"
echo "start-up taken off; the ratio is to cmd.exe; the waits: the latest of $runs runs"
echo
row() { printf '| %-30s |' "$1"; shift; printf ' %16s |' "$@"; printf '\n'; }
header=("") rule=("")
for k in "${columns[@]}"; do header+=("${names[k]}" "${names[k]} : cmd"); done
header+=("cmd.exe")
row "${header[@]}"
printf '|%s|' "--------------------------------"
for ((i = 1; i < ${#header[@]}; i++)); do printf '%s|' "-----------------:"; done
printf '\n'
for desktop in bare virtual; do
  [ "$desktop" = bare ] && cells=("start to exit, bare X server") || cells=("start to exit, virtual desktop")
  for k in "${columns[@]}"; do
    cells+=("$(printf '%.3f s' "${start[$desktop$k]}")" "$(ratio "${start[$desktop$k]}" "${start[${desktop}cmd]}")")
  done
  row "${cells[@]}" "$(printf '%.3f s' "${start[${desktop}cmd]}")"
done
cells=("loop, memory mode (/M)")
for k in "${columns[@]}"; do cells+=("$(group "${r_memory[k]}") it/s" "$(ratio "${r_memory[k]}" "$r_cmd")"); done
row "${cells[@]}" "$(group "$r_cmd") it/s"
cells=("loop, streaming mode")
for k in "${columns[@]}"; do cells+=("$(group "${r_stream[k]}") it/s" "$(ratio "${r_stream[k]}" "$r_cmd")"); done
row "${cells[@]}" ""
for ((i = 0; i < ${#waits[@]}; i++)); do
  cells=("WAIT ${waits[i]}: ends after its time")
  for k in "${columns[@]}"; do
    read -ra late <<<"${r_waits[k]}"
    cells+=("${late[i]} ms" "")
  done
  row "${cells[@]}" ""
done

if [ "$native" = 1 ]; then
  echo "bench: native benchmark of the run loop (simulated desktop)" >&2
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j2 >/dev/null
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
fi
