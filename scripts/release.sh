#!/usr/bin/env bash
# Makes the release in dist/ (or in the folder ZEMOK_DIST_DIR names):
#   zemok-<version>.zip   one folder zemok-<version>/ with the stripped, statically linked zemok.exe,
#                         zemok-check.exe and zemok-dry.exe (each carrying its version resource),
#                         LANGUAGE.md (the language reference, docs/language.md) and the examples;
#   zemok-<version>.msi   the Windows Installer package of the same files (scripts/release-msi.sh);
#   scoop/, winget/       the package managers' manifests, when ZEMOK_RELEASE_URL gives the zip's
#                         download URL (scripts/release-manifests.sh);
#   zemok-<version>.vsix  the editor extension.
# Prints the zip's SHA-256. The test build zemok-test.exe, which holds the test hooks, is neither
# built here nor in the zip.
#   [ZEMOK_RELEASE_URL=https://.../zemok-<version>.zip] [ZEMOK_SIGN_PFX=cert.p12 ZEMOK_SIGN_PASSWORD=...]
#   [ZEMOK_DIST_DIR=folder] scripts/release.sh
# With ZEMOK_SIGN_PFX naming a PKCS#12 file, the three programs and the MSI carry Authenticode
# signatures (scripts/release-sign.sh; the password is never shown); without it nothing is signed,
# and the release says so.
# The version is the CMake project version (CMakeLists.txt); it reaches this script through the
# header the build generates from it, so the zip's name, the files' version resources, $VER and the
# About box cannot disagree. Installs what is missing (as root), like the other scripts.
# The unsigned zip is the same byte for byte whenever it is made from the same commit: its files
# carry the commit's time (or SOURCE_DATE_EPOCH when it is set), in a fixed order and with fixed
# modes, and the programs carry the commit's time as their time stamp and no path of the machine
# that built them. (A signature holds the time of signing, so a signed zip differs each time.)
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
dist=${ZEMOK_DIST_DIR:-dist}
mkdir -p "$dist"
stage="$dist/$name"
zipfile="$dist/$name.zip"
rm -rf "$stage" "$zipfile"
msifile="$dist/$name.msi"
rm -rf "$dist/scoop" "$dist/winget" "$msifile"
mkdir -p "$stage/examples"
programs=(zemok zemok-check zemok-dry)
# strip writes a new time stamp into the exe's header: the commit's, not the clock's.
for program in "${programs[@]}"; do
  SOURCE_DATE_EPOCH=$epoch x86_64-w64-mingw32-strip -o "$stage/$program.exe" "build/win32/$program.exe"
done
cp docs/language.md "$stage/LANGUAGE.md"
# The scripts, and the compressed files of the installer's setup disk beside install.scr.
cp examples/*.scr examples/*_ "$stage/examples/"
signing=${ZEMOK_SIGN_PFX:+yes}
if [ -n "$signing" ]; then
  exes=()
  for program in "${programs[@]}"; do exes+=("$stage/$program.exe"); done
  bash scripts/release-sign.sh "${exes[@]}"
fi

# -X leaves out the Unix owners and extra times, so the zip holds only what Windows reads. Zip
# writes local times: in UTC they are the same on every machine.
find "$stage" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
find "$stage" -exec touch -h -d "@$epoch" {} +
(cd "$dist" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$name.zip")
echo "release: $zipfile"
sha256sum "$zipfile"

bash scripts/release-msi.sh "$stage" "$version" "$msifile"
[ -n "$signing" ] && bash scripts/release-sign.sh "$msifile"
echo "release: $msifile"
if [ -n "${ZEMOK_RELEASE_URL:-}" ]; then
  bash scripts/release-manifests.sh "$version" "$zipfile" "$ZEMOK_RELEASE_URL" "$dist"
else
  echo "release: no scoop or winget manifest: ZEMOK_RELEASE_URL gives no download URL for the zip"
fi
if [ -n "$signing" ]; then
  echo "release: the programs and the MSI are signed"
else
  echo "release: NOT SIGNED: ZEMOK_SIGN_PFX names no certificate, so no file of the release is signed"
fi

# The editor extension, beside the zip, with the dry run (its debug adapter) and the checker.
bin=$(mktemp -d)
trap 'rm -rf "$bin" "$stage"' EXIT
cp "$stage/zemok-dry.exe" "$stage/zemok-check.exe" "$bin/"
rm -rf "$stage"
SOURCE_DATE_EPOCH=$epoch bash scripts/pack-extension.sh "$version" "$dist" "$bin"
