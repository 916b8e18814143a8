#!/usr/bin/env bash
# Runs a ZEMOK script under Wine: examples/demo.scr, or the script given.
#   scripts/run.sh [script.scr [parameters...]]
# Installs what is missing (as root), builds zemok.exe with the win32 preset and starts it on the
# script. With a display (DISPLAY set) you answer the script's boxes yourself. Without one the
# script runs on our own Xvfb: every box it shows is printed and answered with its first button,
# and screenshots of the desktop go to build/screenshots/ (once the icon is up, and while the
# first box is up; a screenshot that shows nothing is not kept). ZEMOK_RUN_TIMEOUT (seconds,
# default 120) ends a script that runs longer.
set -euo pipefail
cd "$(dirname "$0")/.."

script=${1:-examples/demo.scr}
[ $# -gt 0 ] && shift
if [ ! -f "$script" ]; then
  echo "run: no script $script" >&2
  exit 2
fi
script=$(realpath "$script")
name=$(basename "$script")
name=${name%.*}

bash scripts/install-deps.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32

source scripts/wine-env.sh
trap zemok_wine_down EXIT
# Nobody looks at an Xvfb of ours (ours, or the one of a test run that started this script).
headless=0
[ "$DISPLAY" = "${ZEMOK_OWN_DISPLAY:-}" ] && headless=1

zemok=build/win32/zemok.exe
probe=build/win32/winprobe.exe
logs="$ZEMOK_WINE_LOGS/run-$name"
shots=build/screenshots
mkdir -p "$logs" "$shots"
winscript="Z:${script//\//\\}"
timeout=${ZEMOK_RUN_TIMEOUT:-120}

echo "run: zemok.exe $winscript $*"
wine "$zemok" "$winscript" "$@" >"$logs/zemok.out" 2>"$logs/zemok.err" </dev/null &
pid=$!
started=$SECONDS

# A screenshot of the desktop, kept and reported only when it shows something: an image of one
# colour is the bare desktop (or not even that) and is thrown away.
shot() {
  local file="$shots/$1.png" colours
  if ! zemok_screenshot "$file"; then
    echo "run: no screenshot (see $ZEMOK_WINE_LOGS/screenshot.log)" >&2
    return 1
  fi
  colours=$(identify -format '%k' "$file" 2>>"$ZEMOK_WINE_LOGS/screenshot.log" || echo 0)
  if [ "${colours:-0}" -le 1 ]; then
    rm -f "$file"
    return 1
  fi
  echo "run: screenshot $file"
}

# Field $2 of the first record of kind $1 in a winprobe output file.
field() { awk -F '\t' -v kind="$1" -v n="$2" '$1 == kind { print $n; exit }' "$3"; }

# The buttons of a box as the user reads them ("&Yes" is "Yes", "&&" is "&"), one a line.
buttons() {
  awk -F '\t' '$1 == "button" { t = $3; gsub(/&&/, "\001", t); gsub(/&/, "", t); gsub(/\001/, "\\&", t); print t }' "$1"
}

# True while zemok.exe's icon or a box is on the desktop.
something_shown() {
  wine "$probe" list >"$logs/windows.txt" 2>>"$logs/probe.err" </dev/null &&
    awk -F '\t' '$1 == "window" && $5 == 1 && (tolower($3) == "zemokown" || $3 == "#32770") { found = 1 }
                 END { exit !found }' "$logs/windows.txt"
}

if [ "$headless" = 1 ]; then
  # The first screenshot as soon as there is something to see (at most 10 s after the start).
  first_shot=0
  while [ $((SECONDS - started)) -lt 10 ] && kill -0 "$pid" 2>/dev/null; do
    if something_shown && shot "$name"; then
      first_shot=1
      break
    fi
    sleep 0.1
  done
  boxes=0
  while kill -0 "$pid" 2>/dev/null; do
    if [ $((SECONDS - started)) -gt "$timeout" ]; then
      echo "run: the script still runs after $timeout s; ending it" >&2
      kill "$pid" 2>/dev/null || true
      break
    fi
    wine "$probe" msgbox '*' 500 >"$logs/box.txt" 2>>"$logs/probe.err" </dev/null || continue
    mapfile -t labels < <(buttons "$logs/box.txt")
    [ ${#labels[@]} -gt 0 ] || continue
    # Captions and texts come escaped (\\ for a backslash); %b prints them as they are.
    list=$(printf '%s, ' "${labels[@]}")
    printf 'run: box "%b": %b [%s]\n' "$(field caption 2 "$logs/box.txt")" "$(field text 2 "$logs/box.txt")" \
      "${list%, }"
    boxes=$((boxes + 1))
    if [ "$boxes" = 1 ] && shot "$name-box"; then first_shot=1; fi
    # The box is pressed by its window handle: its caption may hold anything.
    wine "$probe" press-window "$(field handle 2 "$logs/box.txt")" "${labels[0]}" 5000 \
      >/dev/null 2>>"$logs/probe.err" </dev/null || true
  done
  [ "$first_shot" = 1 ] || echo "run: no screenshot: nothing of the script was on the screen long enough"
fi

code=0
wait "$pid" || code=$?
echo "run: zemok.exe ended with exit code $code"
exit "$code"
