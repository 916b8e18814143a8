# Sourced by the scripts that run zemok.exe under Wine. It brings up a quiet, reproducible Wine:
#   - a prefix of our own, build/wineprefix (made once with `wineboot -i`, remade when it is
#     half-made or was made by another Wine version), with Wine's own Marlett and Tahoma fonts in
#     its Fonts folder (Wine draws caption buttons and menu marks with Marlett),
#   - WINEDEBUG=-all and no Mono/Gecko prompts,
#   - `wine` started without address-space randomization (scripts/wine-fixed-layout/wine says
#     why: otherwise about one start in six thousand fails before the program runs),
#   - a 1024x768 virtual desktop,
#   - our own Xvfb on a free display when DISPLAY is unset,
#   - a persistent wineserver and one warm-up call, so the first program a caller starts does not
#     pay for (or inherit the output handles of) Wine's background services.
# One run at a time uses the prefix: a second run waits until the first has ended (at most
# ZEMOK_WINE_WAIT seconds, default 900). A run started from inside a run (scripts/run.sh from an
# end-to-end test) shares its Wine and its display instead, and leaves them up when it ends. A
# run that was killed leaves nothing in the way: its claim on the prefix, its wineserver and its
# Xvfb are cleared by the next run. ZEMOK_OWN_DISPLAY names the display when it is our Xvfb.
#
# Use:
#   source scripts/wine-env.sh       # everything is up when this returns (nonzero on failure)
#   trap zemok_wine_down EXIT        # ends this prefix's wineserver and our Xvfb (by pid)
#   zemok_screenshot build/screenshots/x.png
# or, to have the template made (below) and nothing left running:
#   bash scripts/wine-prefix.sh
#
# A prefix that must be made is copied from the template, build/wine-template/wineprefix, when
# that one was fully made by this Wine: a copy takes a second, wineboot a quarter of a minute
# (and more, and now and then fails, when several run at once). The template is made by
# scripts/wine-prefix.sh and nothing ever runs in it, so a copy holds nothing an earlier run
# left (an INI file, an installed program). A template that is being made is waited for.
#
# ZEMOK_WINE_HOME (default build) is the folder that holds the prefix (wineprefix), its claim and
# Wine's logs (wine-logs): each end-to-end test worker has a folder of its own, so workers never
# share a prefix, a wineserver or a desktop. ZEMOK_WINE_OWNER_PID (default this shell) is the
# process whose life holds the claim: a test worker that sources this file from a short-lived
# shell names itself.
#
# Wine's output always goes to files under $ZEMOK_WINE_HOME/wine-logs: the background services
# Wine starts inherit the output handles, so a pipe read would not end until they do.

ZEMOK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export ZEMOK_ROOT
case ":$PATH:" in
  *":$ZEMOK_ROOT/scripts/wine-fixed-layout:"*) ;;
  *) PATH="$ZEMOK_ROOT/scripts/wine-fixed-layout:$PATH" ;;
esac
export PATH
ZEMOK_WINE_HOME=${ZEMOK_WINE_HOME:-$ZEMOK_ROOT/build}
export ZEMOK_WINE_HOME
export WINEPREFIX="$ZEMOK_WINE_HOME/wineprefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export ZEMOK_WINE_LOGS="$ZEMOK_WINE_HOME/wine-logs"
ZEMOK_DESKTOP_SIZE=1024x768
ZEMOK_OWNER_FILE="$ZEMOK_WINE_HOME/wineprefix.owner"
ZEMOK_WINE_ME=${ZEMOK_WINE_OWNER_PID:-$$}
# Wine's own fonts (Debian's fonts-wine): Marlett draws the caption buttons and menu marks.
ZEMOK_WINE_FONT_DIRS="/usr/share/wine/fonts /usr/lib/x86_64-linux-gnu/wine/fonts"
ZEMOK_WINE_FONTS="marlett.ttf tahoma.ttf tahomabd.ttf"
ZEMOK_XVFB_PID_FILE="$ZEMOK_WINE_LOGS/xvfb.pid"
ZEMOK_XVFB_PID=""
ZEMOK_WINE_OWNER=""
ZEMOK_WINE_TEMPLATE_HOME="$ZEMOK_ROOT/build/wine-template"

# Message to stderr with our prefix.
zemok_wine_say() { printf 'wine-env: %s\n' "$*" >&2; }

# Seconds since the epoch with fractions, for the timings we print.
zemok_now() { date +%s.%N; }
zemok_since() { awk -v a="$1" -v b="$(zemok_now)" 'BEGIN { printf "%.1f", b - a }'; }

# True while the process runs (a zombie has ended: a killed run's shell may stay one for a while).
zemok_running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

# True when process $1 is this shell or one of its ancestors.
zemok_is_ancestor() {
  local wanted=$1 pid=$$ stat
  while [ "$pid" -gt 1 ]; do
    [ "$pid" = "$wanted" ] && return 0
    stat=$(cat "/proc/$pid/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    stat=${stat#* }
    pid=${stat%% *}
  done
  return 1
}

# True when the prefix is claimed by a run this shell was started from, whose Wine is up.
zemok_inside_a_run() {
  local owner
  owner=$(cat "$ZEMOK_OWNER_FILE" 2>/dev/null || true)
  [ -n "$owner" ] && [ "$owner" != "$ZEMOK_WINE_ME" ] && [ -n "${DISPLAY:-}" ] && zemok_is_ancestor "$owner"
}

# Claims the prefix for this shell: the owner file names the shell's pid. An owner that no longer
# runs is no owner; checking and writing happen under a short flock, closed before Wine starts.
zemok_claim_prefix() {
  local waited=0 limit=${ZEMOK_WINE_WAIT:-900} owner lockfd
  while :; do
    exec {lockfd}>"$ZEMOK_WINE_HOME/wineprefix.lock"
    flock "$lockfd"
    owner=$(cat "$ZEMOK_OWNER_FILE" 2>/dev/null || true)
    if [ -z "$owner" ] || [ "$owner" = "$ZEMOK_WINE_ME" ] || ! zemok_running "$owner"; then
      echo "$ZEMOK_WINE_ME" >"$ZEMOK_OWNER_FILE"
      exec {lockfd}>&-
      ZEMOK_WINE_OWNER=$ZEMOK_WINE_ME
      return 0
    fi
    exec {lockfd}>&-
    if [ "$waited" -ge "$limit" ]; then
      zemok_wine_say "the prefix is still in use by process $owner after $limit s"
      return 1
    fi
    [ "$waited" = 0 ] && zemok_wine_say "waiting for the Wine run of process $owner to end"
    sleep 1
    waited=$((waited + 1))
  done
}

# Ends an Xvfb a killed run left behind (we own the prefix now, so its run has ended).
zemok_end_orphan_xvfb() {
  local pid
  pid=$(cat "$ZEMOK_XVFB_PID_FILE" 2>/dev/null || true)
  rm -f "$ZEMOK_XVFB_PID_FILE"
  [ -n "$pid" ] && [ -r "/proc/$pid/cmdline" ] || return 0
  if tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q '^Xvfb -displayfd'; then
    kill "$pid" 2>/dev/null || true
  fi
}

# Starts Xvfb on a display it picks itself (-displayfd), so a display in use or a stale lock of an
# earlier run is never a problem. Sets DISPLAY and ZEMOK_XVFB_PID.
zemok_start_xvfb() {
  local fdfile="$ZEMOK_WINE_LOGS/xvfb.display" i
  : >"$fdfile"
  Xvfb -displayfd 3 -screen 0 "${ZEMOK_DESKTOP_SIZE}x24" -nolisten tcp \
    3>"$fdfile" >"$ZEMOK_WINE_LOGS/xvfb.log" 2>&1 </dev/null &
  ZEMOK_XVFB_PID=$!
  echo "$ZEMOK_XVFB_PID" >"$ZEMOK_XVFB_PID_FILE"
  for ((i = 0; i < 100; i++)); do
    if [ -s "$fdfile" ]; then
      DISPLAY=":$(tr -dc 0-9 <"$fdfile")"
      ZEMOK_OWN_DISPLAY=$DISPLAY
      export DISPLAY ZEMOK_OWN_DISPLAY
      return 0
    fi
    kill -0 "$ZEMOK_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  zemok_wine_say "Xvfb did not start (see $ZEMOK_WINE_LOGS/xvfb.log)"
  kill "$ZEMOK_XVFB_PID" 2>/dev/null || true
  ZEMOK_XVFB_PID=""
  return 1
}

# True when the prefix was fully made by this Wine and carries our virtual desktop.
zemok_prefix_ready() {
  [ -f "$WINEPREFIX/.zemok-ready" ] &&
    [ "$(cat "$WINEPREFIX/.zemok-ready")" = "$(wine --version 2>/dev/null)" ] &&
    [ -f "$WINEPREFIX/system.reg" ] &&
    [ -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ] &&
    grep -q "\"Default\"=\"$ZEMOK_DESKTOP_SIZE\"" "$WINEPREFIX/user.reg" 2>/dev/null
}

# The pid of the run that holds the template's claim (it is being made), or nothing.
zemok_template_maker() {
  local owner
  owner=$(cat "$ZEMOK_WINE_TEMPLATE_HOME/wineprefix.owner" 2>/dev/null || true)
  [ -n "$owner" ] && zemok_running "$owner" && echo "$owner"
}

# Copies the template prefix into place, waiting while it is being made; false when there is no
# usable template or the copy is incomplete.
zemok_copy_template() {
  local home=$ZEMOK_WINE_TEMPLATE_HOME template waited=0 lockfd t0 rc=1
  template="$home/wineprefix"
  [ "$template" != "$WINEPREFIX" ] || return 1
  while [ -n "$(zemok_template_maker)" ] && [ "$waited" -lt "${ZEMOK_WINE_WAIT:-900}" ]; do
    [ "$waited" = 0 ] && zemok_wine_say "waiting for the template prefix to be made"
    sleep 1
    waited=$((waited + 1))
  done
  WINEPREFIX=$template zemok_prefix_ready || return 1
  t0=$(zemok_now)
  # Under the template's lock, so it cannot be claimed (and remade) during the copy.
  exec {lockfd}>"$home/wineprefix.lock"
  flock "$lockfd"
  if [ -z "$(zemok_template_maker)" ]; then
    rm -rf "$WINEPREFIX"
    cp -a "$template" "$WINEPREFIX" && zemok_prefix_ready && rc=0
  fi
  exec {lockfd}>&-
  [ "$rc" = 0 ] && zemok_wine_say "prefix copied from $template in $(zemok_since "$t0") s"
  return $rc
}

# Makes the prefix from nothing (or as a copy of the template). Anything left of an earlier,
# broken attempt is removed first.
zemok_make_prefix() {
  local log="$ZEMOK_WINE_LOGS/wineboot.log" t0
  wineserver -k >/dev/null 2>&1 || true
  zemok_copy_template && return 0
  t0=$(zemok_now)
  zemok_wine_say "making the Wine prefix $WINEPREFIX (once)"
  rm -rf "$WINEPREFIX"
  wineboot -i >"$log" 2>&1 </dev/null || { zemok_wine_say "wineboot failed (see $log)"; return 1; }
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >>"$log" 2>&1 </dev/null &&
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$ZEMOK_DESKTOP_SIZE" /f \
      >>"$log" 2>&1 </dev/null || { zemok_wine_say "registry set-up failed (see $log)"; return 1; }
  # The registry reaches user.reg when the server ends.
  wineserver -w >/dev/null 2>&1 || true
  wine --version >"$WINEPREFIX/.zemok-ready"
  zemok_prefix_ready || { zemok_wine_say "the new prefix is incomplete (see $log)"; return 1; }
  zemok_wine_say "prefix made in $(zemok_since "$t0") s"
}

# Copies Wine's own Marlett and Tahoma into the prefix's Fonts folder when one is missing or
# differs: Wine's fonts-wine package puts them where Wine itself does not look for them, so without
# the copy programs in the prefix find neither, and caption buttons come out as letters.
zemok_install_fonts() {
  local fonts="$WINEPREFIX/drive_c/windows/Fonts" font dir source
  mkdir -p "$fonts" || return 1
  for font in $ZEMOK_WINE_FONTS; do
    source=""
    for dir in $ZEMOK_WINE_FONT_DIRS; do
      [ -f "$dir/$font" ] && { source="$dir/$font"; break; }
    done
    if [ -z "$source" ]; then
      zemok_wine_say "Wine's font $font is not installed (scripts/install-deps.sh installs fonts-wine)"
      continue
    fi
    cmp -s "$source" "$fonts/$font" || cp "$source" "$fonts/$font" || return 1
  done
}

# True when Wine and Xvfb are installed; makes the logs folder.
zemok_wine_installed() {
  mkdir -p "$ZEMOK_WINE_LOGS" || return 1
  command -v wine >/dev/null && command -v wineserver >/dev/null && command -v Xvfb >/dev/null ||
    { zemok_wine_say "Wine or Xvfb is not installed (run scripts/install-deps.sh)"; return 1; }
}

# Our own Xvfb, when there is no display.
zemok_need_display() {
  [ -z "${DISPLAY:-}" ] || return 0
  zemok_start_xvfb || return 1
  zemok_wine_say "Xvfb on $DISPLAY (pid $ZEMOK_XVFB_PID)"
}

# The prefix, made when it is missing or stale, with Wine's own fonts in it.
zemok_ready_prefix() {
  if ! zemok_prefix_ready; then
    zemok_make_prefix || return 1
  fi
  zemok_install_fonts || { zemok_wine_say "could not copy fonts into $WINEPREFIX"; return 1; }
}

# Brings everything up. Called when this file is sourced.
zemok_wine_up() {
  local t0
  zemok_wine_installed || return 1
  zemok_inside_a_run && return 0
  zemok_claim_prefix || return 1
  zemok_end_orphan_xvfb
  # A server a killed run left on this prefix may hold windows on a display that is gone.
  wineserver -k >/dev/null 2>&1 || true
  zemok_need_display && zemok_ready_prefix || { zemok_wine_down; return 1; }
  t0=$(zemok_now)
  wineserver -p >"$ZEMOK_WINE_LOGS/wineserver.log" 2>&1 </dev/null
  # The warm-up starts the services and the desktop; its output handles are files.
  wine rundll32.exe user32.dll,GetDesktopWindow >"$ZEMOK_WINE_LOGS/warmup.log" 2>&1 </dev/null
  zemok_wine_say "wineserver up and warm in $(zemok_since "$t0") s"
}

# Ends this prefix's wineserver (and with it every program of ours still running) and our Xvfb,
# and gives up the claim on the prefix.
zemok_wine_down() {
  [ "$ZEMOK_WINE_OWNER" = "$ZEMOK_WINE_ME" ] || return 0
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "$ZEMOK_XVFB_PID" ]; then
    kill "$ZEMOK_XVFB_PID" 2>/dev/null || true
    wait "$ZEMOK_XVFB_PID" 2>/dev/null || true
    rm -f "$ZEMOK_XVFB_PID_FILE"
    ZEMOK_XVFB_PID=""
  fi
  [ "$(cat "$ZEMOK_OWNER_FILE" 2>/dev/null)" = "$ZEMOK_WINE_ME" ] && rm -f "$ZEMOK_OWNER_FILE"
  ZEMOK_WINE_OWNER=""
  return 0
}

# zemok_screenshot FILE.png: the whole X screen as a PNG.
zemok_screenshot() {
  local out="$1" tmp log="$ZEMOK_WINE_LOGS/screenshot.log" rc=0
  mkdir -p "$(dirname "$out")" || return 1
  tmp="$out.xwd"
  xwd -root -silent -display "$DISPLAY" >"$tmp" 2>>"$log" &&
    convert "xwd:$tmp" "png:$out" 2>>"$log" || rc=$?
  rm -f "$tmp"
  return $rc
}

# Has the prefix made when it is missing or stale (on our Xvfb, when there is no display), with its
# fonts, and leaves nothing running: a run started later finds it ready.
zemok_wine_prefix_only() {
  zemok_wine_installed || return 1
  zemok_claim_prefix || return 1
  if ! zemok_prefix_ready; then
    zemok_end_orphan_xvfb
    zemok_need_display || { zemok_wine_down; return 1; }
  fi
  zemok_ready_prefix || { zemok_wine_down; return 1; }
  zemok_wine_down
}

if [ "${ZEMOK_WINE_PREFIX_ONLY:-0}" = 1 ]; then
  zemok_wine_prefix_only
else
  zemok_wine_up
fi
