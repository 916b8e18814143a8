#!/usr/bin/env bash
# Makes the Wine prefix of scripts/wine-env.sh (build/wineprefix, or the one of ZEMOK_WINE_HOME)
# when it is missing or was made by another Wine version, and leaves nothing running: the next
# run finds it ready. Waits while another run uses the prefix.
#   scripts/wine-prefix.sh
set -uo pipefail
cd "$(dirname "$0")/.."
ZEMOK_WINE_PREFIX_ONLY=1
source scripts/wine-env.sh
