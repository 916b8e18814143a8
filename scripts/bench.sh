#!/usr/bin/env bash
# Measures zemok.exe under Wine beside Wine's own cmd.exe, under one prefix, and prints a table:
#   - start to exit: a one-line script against `cmd /c` of an empty batch file, once on the bare
#     X server (no window manager: Wine's root desktop) and once in Wine's virtual desktop;
#   - a counting loop (INC, IF ... GOTO DONE, GOTO LOOP) in memory mode (/M), in streaming mode
#     and as a batch file in cmd.exe, in iterations per second with the start-up taken off.
# Each figure is the best of several runs (-r, default 3). Then the native benchmark of the run
# loop on the simulated desktop is built (preset bench) and run, unless --no-native is given.
#
#   scripts/bench.sh [-r RUNS] [--memory N] [--stream N] [--cmd N] [--no-native]
#
# ZEMOK_EXE names another zemok.exe to measure (an older build, say); without it the win32
# preset is built first. Timings depend on what else runs on the machine: compare the ratios.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3 memory_n=2000000 stream_n=100000 cmd_n=20000 native=1
while [ $# -gt 0 ]; do
  case "$1" in
  -r) runs=$2; shift 2 ;;
  --memory) memory_n=$2; shift 2 ;;
  --stream) stream_n=$2; shift 2 ;;
  --cmd) cmd_n=$2; shift 2 ;;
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

source scripts/wine-env.sh
dir="$WINEPREFIX/drive_c/zemok-bench"
win='C:\zemok-bench'
# The bare-server runs use a copy of zemok.exe and cmd.exe, each told by its own AppDefaults key
# to use a desktop with no size, which Wine shows on the root window of the X server.
bare_desktop=ZemokBenchRoot
bare_zemok=zemokbare.exe
bare_key() { printf 'HKCU\\Software\\Wine\\AppDefaults\\%s' "$1"; }
bare_keys() {
  local action=$1 app
  for app in "$bare_zemok" cmd.exe; do
    if [ "$action" = add ]; then
      wine reg add "$(bare_key "$app")\\Explorer" /v Desktop /d "$bare_desktop" /f
    else
      wine reg delete "$(bare_key "$app")" /f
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
cp "$ZEMOK_EXE" "$dir/$bare_zemok"
crlf() { printf '%s\r\n' "$@"; }
crlf "REM one line" >"$dir/one.scr"
: >"$dir/empty.bat"
crlf 'SET $I=0' ':LOOP' 'INC $I' "IF %\$I%==>\$N GOTO DONE" 'GOTO LOOP' ':DONE' \
  "SET $win\\out.ini|bench|count=%\$I%" >"$dir/loop.tpl"
crlf '@echo off' 'set I=0' ':LOOP' 'set /a I+=1' "if %I%==\$N goto DONE" 'goto LOOP' ':DONE' \
  "echo %I%>$win\\cmd-out.txt" >"$dir/cmdloop.tpl"
loop_script() { sed "s/\\\$N/$2/" "$dir/$1.tpl" >"$dir/$3"; }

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

echo "bench: warming up" >&2
wine "$ZEMOK_EXE" "$win\\one.scr" >/dev/null 2>&1 </dev/null
wine cmd /c "$win\\empty.bat" >/dev/null 2>&1 </dev/null
echo "bench: start to exit, virtual desktop" >&2
z_virtual=$(best "$ZEMOK_EXE" "$win\\one.scr")
c_virtual=$(best cmd /c "$win\\empty.bat")

echo "bench: start to exit, bare X server" >&2
bare_keys add
wine "$dir/$bare_zemok" "$win\\one.scr" >/dev/null 2>&1 </dev/null # starts the bare desktop
wine cmd /c "$win\\empty.bat" >/dev/null 2>&1 </dev/null
z_bare=$(best "$dir/$bare_zemok" "$win\\one.scr")
c_bare=$(best cmd /c "$win\\empty.bat")
bare_keys delete

echo "bench: loop, memory mode ($memory_n iterations)" >&2
loop_script loop "$memory_n" mem.scr
t_memory=$(best "$ZEMOK_EXE" /M "$win\\mem.scr")
check_count out.ini "count=$memory_n"
echo "bench: loop, streaming mode ($stream_n iterations)" >&2
loop_script loop "$stream_n" stream.scr
t_stream=$(best "$ZEMOK_EXE" "$win\\stream.scr")
check_count out.ini "count=$stream_n"
echo "bench: loop, cmd.exe ($cmd_n iterations)" >&2
loop_script cmdloop "$cmd_n" loop.bat
t_cmd=$(best cmd /c "$win\\loop.bat")
check_count cmd-out.txt "$cmd_n"

r_memory=$(rate "$memory_n" "$t_memory" "$z_virtual")
r_stream=$(rate "$stream_n" "$t_stream" "$z_virtual")
r_cmd=$(rate "$cmd_n" "$t_cmd" "$c_virtual")

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
echo
echo "ZEMOK under $(wine --version 2>/dev/null) on Xvfb; $cpu, $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "best of $runs runs; loop rates with the start-up taken off"
echo
printf '| %-34s | %18s | %18s | %8s |\n' "" "ZEMOK" "cmd.exe" "ratio"
printf '|%s|%s|%s|%s|\n' "------------------------------------" "-------------------:" "-------------------:" "---------:"
printf '| %-34s | %16.3f s | %16.3f s | %8s |\n' "start to exit, bare X server" "$z_bare" "$c_bare" "$(ratio "$z_bare" "$c_bare")"
printf '| %-34s | %16.3f s | %16.3f s | %8s |\n' "start to exit, virtual desktop" "$z_virtual" "$c_virtual" \
  "$(ratio "$z_virtual" "$c_virtual")"
printf '| %-34s | %12s it/s | %12s it/s | %8s |\n' "loop, memory mode (/M)" "$(group "$r_memory")" \
  "$(group "$r_cmd")" "$(ratio "$r_memory" "$r_cmd")"
printf '| %-34s | %12s it/s | %18s | %8s |\n' "loop, streaming mode" "$(group "$r_stream")" "" \
  "$(ratio "$r_stream" "$r_cmd")"

if [ "$native" = 1 ]; then
  echo
  echo "bench: native benchmark of the run loop (simulated desktop)" >&2
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j2 >/dev/null
  build/bench/zemok_bench --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
    --benchmark_filter='.*' 2>/dev/null | grep -E '^(Benchmark|-|[A-Za-z].*_max)'
fi
