#!/usr/bin/env bash
# Makes the template Wine prefix, build/wine-template/wineprefix, when it is missing or was made
# by another Wine version, and leaves nothing running. Every prefix that scripts/wine-env.sh must
# make (build/wineprefix, each end-to-end worker's) is a copy of it. Nothing runs in it but this.
#   scripts/wine-prefix.sh
set -uo pipefail
cd "$(dirname "$0")/.."
ZEMOK_WINE_HOME=$PWD/build/wine-template
ZEMOK_WINE_PREFIX_ONLY=1
source scripts/wine-env.sh
