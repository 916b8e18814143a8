#!/usr/bin/env bash
# The README's "run a script" command: see scripts/run-example.sh.
exec bash "$(dirname "$0")/run-example.sh" "$@"
