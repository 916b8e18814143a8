#!/usr/bin/env bash
# Runs the tests of the editor extension: its grammar (editors/vscode/test/*.scr) with
# vscode-tmgrammar-test, once the grammar's word lists are checked to be the interpreter's
# (scripts/grammar-words.py), and its client (test/client), bundled first with esbuild as the
# package holds it; scripts/install-deps.sh installs both tools there from the lock file.
set -euo pipefail
cd "$(dirname "$0")/.."
python3 scripts/grammar-words.py --check
cd editors/vscode
npx --no-install vscode-tmgrammar-test -g syntaxes/zemok.tmLanguage.json "test/*.scr"
npm run --silent build
node --test test/client/
