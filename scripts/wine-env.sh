# Sourced by the scripts that run zemok.exe under Wine. It brings up a quiet, reproducible Wine:
#   - a prefix of our own, build/wineprefix (made once with `wineboot -i`, remade when it is
#     half-made or was made by another Wine version),
#   - WINEDEBUG=-all and no Mono/Gecko prompts,
#   - a 1024x768 virtual desktop,
#   - our own Xvfb on a free display when DISPLAY is unset,
#   - a persistent wineserver and one warm-up call, so the first program a caller starts does not
#     pay for (or inherit the output handles of) Wine's background services.
#
# Use:
#   source scripts/wine-env.sh       # everything is up when this returns (nonzero on failure)
#   trap zemok_wine_down EXIT        # ends this prefix's wineserver and our Xvfb (by pid)
#   zemok_screenshot build/screenshots/x.png
#
# Wine's output always goes to files under build/wine-logs: the background services Wine starts
# inherit the output handles, so a pipe read would not end until they do.

ZEMOK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export ZEMOK_ROOT
export WINEPREFIX="$ZEMOK_ROOT/build/wineprefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export ZEMOK_WINE_LOGS="$ZEMOK_ROOT/build/wine-logs"
ZEMOK_XVFB_PID=""
ZEMOK_DESKTOP_SIZE=1024x768

# Message to stderr with our prefix.
zemok_wine_say() { printf 'wine-env: %s\n' "$*" >&2; }

# Seconds since the epoch with fractions, for the timings we print.
zemok_now() { date +%s.%N; }
zemok_since() { awk -v a="$1" -v b="$(zemok_now)" 'BEGIN { printf "%.1f", b - a }'; }

# Starts Xvfb on a display it picks itself (-displayfd), so a display in use or a stale lock of an
# earlier run is never a problem. Sets DISPLAY and ZEMOK_XVFB_PID.
zemok_start_xvfb() {
  local fdfile="$ZEMOK_WINE_LOGS/xvfb.display" i
  : >"$fdfile"
  Xvfb -displayfd 3 -screen 0 "${ZEMOK_DESKTOP_SIZE}x24" -nolisten tcp \
    3>"$fdfile" >"$ZEMOK_WINE_LOGS/xvfb.log" 2>&1 </dev/null &
  ZEMOK_XVFB_PID=$!
  for ((i = 0; i < 100; i++)); do
    if [ -s "$fdfile" ]; then
      DISPLAY=":$(tr -dc 0-9 <"$fdfile")"
      export DISPLAY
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

# Makes the prefix from nothing. Anything left of an earlier, broken attempt is removed first.
zemok_make_prefix() {
  local log="$ZEMOK_WINE_LOGS/wineboot.log" t0
  t0=$(zemok_now)
  zemok_wine_say "making the Wine prefix $WINEPREFIX (once)"
  wineserver -k >/dev/null 2>&1 || true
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

# Brings everything up. Called when this file is sourced.
zemok_wine_up() {
  local t0 lockfd
  mkdir -p "$ZEMOK_WINE_LOGS" || return 1
  command -v wine >/dev/null && command -v wineserver >/dev/null ||
    { zemok_wine_say "Wine is not installed (run scripts/install-deps.sh)"; return 1; }
  if [ -z "${DISPLAY:-}" ]; then
    zemok_start_xvfb || return 1
    zemok_wine_say "Xvfb on $DISPLAY (pid $ZEMOK_XVFB_PID)"
  fi
  # A server left running on this prefix by an earlier run may hold windows on a display that
  # is gone; end it before anything else.
  wineserver -k >/dev/null 2>&1 || true
  # One run at a time makes or checks the prefix; flock ends with its holder, so a lock left by a
  # killed run is no obstacle.
  exec {lockfd}>"$ZEMOK_ROOT/build/wineprefix.lock"
  flock -w 600 "$lockfd" || { zemok_wine_say "the prefix stays locked"; exec {lockfd}>&-; return 1; }
  if ! zemok_prefix_ready; then
    zemok_make_prefix || { exec {lockfd}>&-; return 1; }
  fi
  exec {lockfd}>&-
  t0=$(zemok_now)
  wineserver -p >"$ZEMOK_WINE_LOGS/wineserver.log" 2>&1 </dev/null
  # The warm-up starts the services and the desktop; its output handles are files.
  wine rundll32.exe user32.dll,GetDesktopWindow >"$ZEMOK_WINE_LOGS/warmup.log" 2>&1 </dev/null
  zemok_wine_say "wineserver up and warm in $(zemok_since "$t0") s"
}

# Ends this prefix's wineserver (and with it every program of ours still running) and our Xvfb.
zemok_wine_down() {
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "$ZEMOK_XVFB_PID" ]; then
    kill "$ZEMOK_XVFB_PID" 2>/dev/null || true
    wait "$ZEMOK_XVFB_PID" 2>/dev/null || true
    ZEMOK_XVFB_PID=""
  fi
  return 0
}

# zemok_screenshot FILE.png: the whole X screen as a PNG.
zemok_screenshot() {
  local out="$1" tmp
  mkdir -p "$(dirname "$out")" || return 1
  tmp="$out.xwd"
  local log="$ZEMOK_WINE_LOGS/screenshot.log" rc=0
  xwd -root -silent -display "$DISPLAY" >"$tmp" 2>>"$log" &&
    convert "xwd:$tmp" "png:$out" 2>>"$log" || rc=$?
  rm -f "$tmp"
  return $rc
}

zemok_wine_up
