#!/usr/bin/env bash
# Runs every example script under zemok-dry with its scenario and checks it against its
# expectations (an expected transcript or an [expect] list). Needs the native build.
set -euo pipefail
cd "$(dirname "$0")/.."
dry=build/native/zemok-dry

"$dry" --quiet --scenario examples/demo.scenario --expect examples/demo.transcript examples/demo.scr
"$dry" --quiet --scenario examples/backup/backup.scenario --expect examples/backup/backup.expect
