#!/usr/bin/env bash
# Writes the package managers' manifests of a release zip, each with the zip's SHA-256 and its
# download URL:
#   scripts/release-manifests.sh VERSION ZIP URL OUTPUT_DIR
# OUTPUT_DIR/scoop/zemok.json, a Scoop manifest, and OUTPUT_DIR/winget/, the three files of a
# winget manifest (version, installer and default locale): a zip with the three programs nested
# in it as portable commands. The home page is ZEMOK_HOMEPAGE_URL, or the URL's folder.
set -euo pipefail
version=$1
zip=$2
url=$3
out=$4
case "$url" in
  https://?* | http://?*) ;;
  *) echo "release-manifests: the download URL must begin with https:// or http://: $url" >&2; exit 1 ;;
esac
case "$url" in
  *[\"\\[:space:]]*) echo "release-manifests: the download URL holds a blank, a quote or a backslash" >&2; exit 1 ;;
esac
homepage=${ZEMOK_HOMEPAGE_URL:-${url%/*}/}
sha=$(sha256sum "$zip" | cut -d' ' -f1)
folder="zemok-$version"
id=Zemok.Zemok
description="A script interpreter for the Windows desktop: starts programs, waits for windows, copies files, reads and writes INI files"
mkdir -p "$out/scoop" "$out/winget"

cat >"$out/scoop/zemok.json" <<JSON
{
    "version": "$version",
    "description": "$description",
    "homepage": "$homepage",
    "license": "Freeware",
    "architecture": {
        "64bit": {
            "url": "$url",
            "hash": "$sha"
        }
    },
    "extract_dir": "$folder",
    "bin": [
        "zemok.exe",
        "zemok-check.exe",
        "zemok-dry.exe"
    ]
}
JSON

manifest_version=1.6.0
cat >"$out/winget/$id.yaml" <<YAML
PackageIdentifier: $id
PackageVersion: "$version"
DefaultLocale: en-US
ManifestType: version
ManifestVersion: $manifest_version
YAML
cat >"$out/winget/$id.installer.yaml" <<YAML
PackageIdentifier: $id
PackageVersion: "$version"
InstallerType: zip
NestedInstallerType: portable
NestedInstallerFiles:
  - RelativeFilePath: $folder\\zemok.exe
    PortableCommandAlias: zemok
  - RelativeFilePath: $folder\\zemok-check.exe
    PortableCommandAlias: zemok-check
  - RelativeFilePath: $folder\\zemok-dry.exe
    PortableCommandAlias: zemok-dry
Installers:
  - Architecture: x64
    InstallerUrl: $url
    InstallerSha256: ${sha^^}
ManifestType: installer
ManifestVersion: $manifest_version
YAML
cat >"$out/winget/$id.locale.en-US.yaml" <<YAML
PackageIdentifier: $id
PackageVersion: "$version"
PackageLocale: en-US
Publisher: the ZEMOK developers
PackageName: ZEMOK
License: Freeware
ShortDescription: "$description"
PackageUrl: $homepage
ManifestType: defaultLocale
ManifestVersion: $manifest_version
YAML
echo "release-manifests: $out/scoop/zemok.json, $out/winget/$id.*.yaml"
