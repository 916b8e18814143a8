#!/usr/bin/env bash
# Opens a script with a misspelt command in Debian's neovim, headless, whose built-in LSP client
# starts zemok-check --lsp; passes when the checker's diagnostic reaches the editor.
#   neovim_smoke.sh ZEMOK_CHECK
set -euo pipefail
checker=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'WAIT 1\r\nWAITOPN 10 Notepad\r\n' >"$work/smoke.scr"
cd "$work"
status=0
ZEMOK_CHECK=$checker ZEMOK_RESULT=$work/result.txt timeout 60 \
  nvim --headless --clean -c "luafile $here/neovim_smoke.lua" smoke.scr </dev/null >/dev/null 2>&1 || status=$?
cat "$work/result.txt" 2>/dev/null || true
if [ "$status" -ne 0 ] || ! grep -q '^2:1 unknown-command WAITOPN is not a command' "$work/result.txt"; then
  echo "FAIL neovim saw no unknown-command finding on line 2 (exit $status)"
  exit 1
fi
echo "ok   neovim shows the checker's finding"
