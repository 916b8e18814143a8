#!/usr/bin/env bash
# Runs a ZEMOK script under Wine: examples/demo.scr, or the script given.
#   scripts/run.sh [--answer TEXT]... [script.scr [parameters...]]
# Installs what is missing (as root), builds zemok.exe with the win32 preset and starts it on the
# script. With a display (DISPLAY set) you answer the script's boxes yourself. Without one the
# script runs on our own Xvfb and every box and message dialog it shows is printed (caption, kind,
# lines) and answered: a box with its first button, a message with its button, a question with
# what its field holds (its default) and a choice with its first item (what a time-out gives).
# Each --answer TEXT answers the next question (TEXT is typed; an empty TEXT keeps the default) or
# choice (TEXT is a listed key: Y, 7, $C, $E, $S or $A), in order; once they are used up the
# defaults answer. What was answered is printed too. Screenshots of the desktop go to
# build/screenshots/ (once the icon is up, and while the first box is up; a screenshot that shows
# nothing is not kept). ZEMOK_RUN_TIMEOUT (seconds, default 120) ends a script that runs longer.
set -euo pipefail
cd "$(dirname "$0")/.."

answers=()
while [ $# -gt 0 ]; do
  case "$1" in
    --answer)
      [ $# -ge 2 ] || { echo "run: --answer needs a text" >&2; exit 2; }
      answers+=("$2")
      shift 2
      ;;
    --answer=*) answers+=("${1#--answer=}"); shift ;;
    *) break ;;
  esac
done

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

# ---- ZEMOK's message dialog: its list of lines (101), edit field (102), button (1), choice (103).

# Field $3 of the record of kind $1 whose second field is $2 (a control's id).
control_field() { awk -F '\t' -v kind="$1" -v id="$2" -v n="$3" '$1 == kind && $2 == id { print $n; exit }' "$4"; }

is_message_dialog() { [ "$(control_field control 101 3 "$1" | tr A-Z a-z)" = listbox ]; }

# The records' texts come escaped (\\ for a backslash); %b prints them as they are.
say() { printf "run: %b\n" "$*"; }

next_answer=0
# The next --answer, in $given; false once they are used up.
take_answer() {
  [ "$next_answer" -lt ${#answers[@]} ] || return 1
  given=${answers[$next_answer]}
  next_answer=$((next_answer + 1))
}

# The index in the choice list of the entry for key $1 (a letter or digit, or $C, $E, $S, $A),
# read from the layout file $2; nothing when the list has no such entry. A key's entry is the key
# padded with blanks; a special item's entry ends in its letter after a label.
choice_index() {
  awk -F '\t' -v key="$1" '
    $1 == "entry" && $2 == 103 {
      text = $3; sub(/ +$/, "", text)
      if (length(key) == 1 && toupper(text) == toupper(key)) { print i; exit }
      if (length(key) == 2 && substr(key, 1, 1) == "$" && length(text) > 3 &&
          toupper(substr(text, length(text))) == toupper(substr(key, 2))) { print i; exit }
      i++
    }' i=0 "$2"
}

answer_message() {
  local handle=$1 file=$2 kind=message text index label
  [ "$(control_field control 102 10 "$file")" = 1 ] && kind=question
  [ "$(control_field control 103 10 "$file")" = 1 ] && kind=choice
  say "$kind \"$(field dialog 7 "$file")\""
  while IFS= read -r text; do say "  | $text"; done < <(awk -F '\t' '$1 == "line" && $2 == 101 { print $3 }' "$file")
  case "$kind" in
    question)
      text=$(control_field edit 102 3 "$file")
      if take_answer && [ -n "$given" ]; then
        wine "$probe" set-text "$handle" 102 "$given" >/dev/null 2>>"$logs/probe.err" </dev/null || true
        say "  answered \"$given\" (--answer), OK"
      else
        say "  answered \"$text\" (the default), OK"
      fi
      wine "$probe" press-window "$handle" OK 5000 >/dev/null 2>>"$logs/probe.err" </dev/null || true
      ;;
    choice)
      say "  keys: $(awk -F '\t' '$1 == "entry" && $2 == 103 { t = $3; sub(/ +$/, "", t); printf "%s%s", s, t; s = ", " }' "$file")"
      index=
      if take_answer; then
        index=$(choice_index "$given" "$file")
        [ -n "$index" ] || say "  no key \"$given\" in the list (--answer)"
      fi
      if [ -n "$index" ]; then
        wine "$probe" pick "$handle" 103 "$index" >/dev/null 2>>"$logs/probe.err" </dev/null || true
        say "  answered $given (--answer)"
      else
        # Closed from outside, a choice gives its first item, as its time-out does.
        wine "$probe" close "$handle" >/dev/null 2>>"$logs/probe.err" </dev/null || true
        say "  answered the first item (the default)"
      fi
      ;;
    *)
      wine "$probe" dialog '*' 500 >"$logs/controls.txt" 2>>"$logs/probe.err" </dev/null || true
      label=$(control_field control 1 4 "$logs/controls.txt")
      label=${label//&/}
      say "  button: ${label:-OK}"
      wine "$probe" press-window "$handle" "${label:-OK}" 5000 >/dev/null 2>>"$logs/probe.err" </dev/null || true
      say "  answered ${label:-OK}"
      ;;
  esac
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
  answered=
  while kill -0 "$pid" 2>/dev/null; do
    if [ $((SECONDS - started)) -gt "$timeout" ]; then
      echo "run: the script still runs after $timeout s; ending it" >&2
      kill "$pid" 2>/dev/null || true
      break
    fi
    wine "$probe" layout '*' 500 >"$logs/layout.txt" 2>>"$logs/probe.err" </dev/null || continue
    handle=$(field dialog 2 "$logs/layout.txt")
    [ -n "$handle" ] && [ "$handle" != "$answered" ] || continue
    if is_message_dialog "$logs/layout.txt"; then
      boxes=$((boxes + 1))
      if [ "$boxes" = 1 ] && shot "$name-box"; then first_shot=1; fi
      answer_message "$handle" "$logs/layout.txt"
    else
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
      handle=$(field handle 2 "$logs/box.txt")
      wine "$probe" press-window "$handle" "${labels[0]}" 5000 >/dev/null 2>>"$logs/probe.err" </dev/null || true
    fi
    answered=$handle
  done
  [ "$first_shot" = 1 ] || echo "run: no screenshot: nothing of the script was on the screen long enough"
fi

code=0
wait "$pid" || code=$?
echo "run: zemok.exe ended with exit code $code"
exit "$code"
