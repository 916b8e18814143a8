#!/usr/bin/env bash
# Runs a ZEMOK script under Wine: examples/demo.scr, or the script given.
#   scripts/run-example.sh [script.scr [parameters...]]
# Installs what is missing (as root), builds zemok.exe with the win32 preset and starts it on the
# script. With a display (DISPLAY set) you answer the script's boxes yourself. Without one the
# script runs on our own Xvfb: every box it shows is printed and answered with its first button,
# and screenshots of the desktop go to build/screenshots/ (shortly after the start, and while
# the first box is up). ZEMOK_RUN_TIMEOUT (seconds, default 120) ends a script that runs longer.
set -euo pipefail
cd "$(dirname "$0")/.."

script=${1:-examples/demo.scr}
[ $# -gt 0 ] && shift
if [ ! -f "$script" ]; then
  echo "run-example: no script $script" >&2
  exit 2
fi
script=$(realpath "$script")
name=$(basename "$script")
name=${name%.*}

bash scripts/install-deps.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32

headless=0
[ -z "${DISPLAY:-}" ] && headless=1
source scripts/wine-env.sh
trap zemok_wine_down EXIT

zemok=build/win32/zemok.exe
probe=build/win32/winprobe.exe
logs="$ZEMOK_WINE_LOGS/run-$name"
shots=build/screenshots
mkdir -p "$logs" "$shots"
winscript="Z:${script//\//\\}"
timeout=${ZEMOK_RUN_TIMEOUT:-120}

echo "run-example: zemok.exe $winscript $*"
wine "$zemok" "$winscript" "$@" >"$logs/zemok.out" 2>"$logs/zemok.err" </dev/null &
pid=$!
started=$SECONDS

shot() {
  if zemok_screenshot "$shots/$1.png"; then
    echo "run-example: screenshot $shots/$1.png"
  else
    echo "run-example: no screenshot (see $ZEMOK_WINE_LOGS/screenshot.log)" >&2
  fi
}

# Field $2 of the first record of kind $1 in a winprobe output file.
field() { awk -F '\t' -v kind="$1" -v n="$2" '$1 == kind { print $n; exit }' "$3"; }

if [ "$headless" = 1 ]; then
  sleep 1.5
  shot "$name"
  boxes=0
  while kill -0 "$pid" 2>/dev/null; do
    if [ $((SECONDS - started)) -gt "$timeout" ]; then
      echo "run-example: the script still runs after $timeout s; ending it" >&2
      kill "$pid" 2>/dev/null || true
      break
    fi
    wine "$probe" msgbox '*' 500 >"$logs/box.txt" 2>>"$logs/probe.err" </dev/null || continue
    caption=$(field caption 2 "$logs/box.txt")
    button=$(field button 3 "$logs/box.txt")
    printf 'run-example: box "%b": %b [%b]\n' "$caption" "$(field text 2 "$logs/box.txt")" "$button"
    boxes=$((boxes + 1))
    [ "$boxes" = 1 ] && shot "$name-box"
    wine "$probe" press "$caption" "$button" 5000 >/dev/null 2>>"$logs/probe.err" </dev/null || true
  done
fi

code=0
wait "$pid" || code=$?
echo "run-example: zemok.exe ended with exit code $code"
exit "$code"
