#!/usr/bin/env bash
# Shows that the layer check (scripts/check-layers.sh) sees an include in whatever form the
# compiler takes it: in a copy of the sources, src/files/PathRoot.cpp is given an include of the
# run loop's header, once in angle brackets and once by a path relative to its own folder, and the
# check must fail each time, naming the file and the header. The unchanged file passes.
set -euo pipefail
cd "$(dirname "$0")/.."

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/scripts"
cp scripts/check-layers.sh "$copy/scripts/"
cp -r src "$copy/"
original=$(cat src/files/PathRoot.cpp)

status=0
if ! bash "$copy/scripts/check-layers.sh" src/files/PathRoot.cpp >/dev/null; then
    echo "FAIL: the layer check fails on the unchanged src/files/PathRoot.cpp"
    status=1
fi
for form in '<engine/ScriptEngine.h>' '"../engine/ScriptEngine.h"'; do
    printf '#include %s\n%s\n' "$form" "$original" >"$copy/src/files/PathRoot.cpp"
    if out=$(bash "$copy/scripts/check-layers.sh" src/files/PathRoot.cpp 2>&1); then
        echo "FAIL: the layer check passed with #include $form in src/files/PathRoot.cpp"
        status=1
    elif ! grep -q '^src/files/PathRoot.cpp: includes engine/ScriptEngine.h, a layer above its own$' <<<"$out"; then
        echo "FAIL: the layer check failed without naming #include $form:"
        echo "$out"
        status=1
    else
        echo "ok: #include $form in src/files/PathRoot.cpp is a layer fault"
    fi
done
exit "$status"
