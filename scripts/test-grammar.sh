#!/usr/bin/env bash
# Runs the grammar tests of the editor extension (editors/vscode/test/*.scr) with
# vscode-tmgrammar-test, which scripts/install-deps.sh installs there from the lock file.
set -euo pipefail
cd "$(dirname "$0")/../editors/vscode"
npx --no-install vscode-tmgrammar-test -g syntaxes/zemok.tmLanguage.json "test/*.scr"
