#!/usr/bin/env bash
# Makes the release: dist/zemok-<version>.zip with the stripped, statically linked zemok.exe
# (carrying its version resource), LANGUAGE.md (the language reference, docs/language.md) and the
# example scripts, all in one folder zemok-<version>/. Prints the zip's SHA-256. The test build
# zemok-test.exe, which holds the test hooks, is neither built here nor in the zip.
#   scripts/release.sh
# The version is the CMake project version (CMakeLists.txt); it reaches this script through the
# header the build generates from it, so the zip's name, the file's version resource, $VER and the
# About box cannot disagree. Installs what is missing (as root), like the other scripts.
# The zip is the same byte for byte whenever it is made from the same commit: its files carry the
# commit's time (or SOURCE_DATE_EPOCH when it is set), in a fixed order and with fixed modes, and
# zemok.exe carries the commit's time as its time stamp and no path of the machine that built it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Not handed to the build: the linker would write it into zemok.exe, which then would differ from
# an exe an earlier build left (time stamp 0).
epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}

bash scripts/install-deps.sh
jobs=${ZEMOK_JOBS:-$(nproc 2>/dev/null || echo 2)}  # ZEMOK_JOBS=2 on a shared machine
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target zemok zemok-dry zemok-check -j "$jobs"

header=build/win32/generated/zemok_version.h
version=$(sed -n 's/^#define ZEMOK_VERSION_STRING "\(.*\)"$/\1/p' "$header")
if [ -z "$version" ]; then
  echo "release: no version in $header" >&2
  exit 1
fi

name="zemok-$version"
stage="dist/$name"
zipfile="dist/$name.zip"
rm -rf "$stage" "$zipfile"
mkdir -p "$stage/examples"
# strip writes a new time stamp into the exe's header: the commit's, not the clock's.
SOURCE_DATE_EPOCH=$epoch x86_64-w64-mingw32-strip -o "$stage/zemok.exe" build/win32/zemok.exe
cp docs/language.md "$stage/LANGUAGE.md"
# The scripts, and the compressed files of the installer's setup disk beside install.scr.
cp examples/*.scr examples/*_ "$stage/examples/"

# -X leaves out the Unix owners and extra times, so the zip holds only what Windows reads. Zip
# writes local times: in UTC they are the same on every machine.
find "$stage" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
find "$stage" -exec touch -h -d "@$epoch" {} +
(cd dist && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$name.zip")
rm -rf "$stage"
echo "release: $zipfile"
sha256sum "$zipfile"

# The editor extension, beside the zip, with the dry run (its debug adapter) and the checker.
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
for program in zemok-dry zemok-check; do
  SOURCE_DATE_EPOCH=$epoch x86_64-w64-mingw32-strip -o "$bin/$program.exe" "build/win32/$program.exe"
done
SOURCE_DATE_EPOCH=$epoch bash scripts/pack-extension.sh "$version" dist "$bin"
