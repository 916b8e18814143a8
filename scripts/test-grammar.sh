#!/usr/bin/env bash
# Runs the grammar tests of the editor extension (editors/vscode/test/*.scr) with
# vscode-tmgrammar-test, which scripts/install-deps.sh installs there from the lock file, once
# the grammar's word lists are checked to be the interpreter's (scripts/grammar-words.py).
set -euo pipefail
cd "$(dirname "$0")/.."
python3 scripts/grammar-words.py --check
cd editors/vscode
npx --no-install vscode-tmgrammar-test -g syntaxes/zemok.tmLanguage.json "test/*.scr"
