#!/usr/bin/env bash
# Packs the editor extension (editors/vscode: the grammar, the language settings, the problem
# matcher for zemok-check, and the client that starts zemok-check --lsp, bundled with its
# language-client library into one file by esbuild) as OUTDIR/zemok-<version>.vsix. A .vsix is a zip: the manifest
# extension.vsixmanifest and [Content_Types].xml at its top, the extension's files under
# extension/. Only the files the extension needs go in; its tests and node_modules do not. With
# BINDIR, the Windows programs the extension starts (zemok-dry.exe, its debug adapter, and
# zemok-check.exe, its language server) go in as extension/bin/. Its files carry the commit's time (or
# SOURCE_DATE_EPOCH), so one commit gives one package.
#   scripts/pack-extension.sh VERSION [OUTDIR [BINDIR]]     (OUTDIR: dist)
set -euo pipefail
cd "$(dirname "$0")/.."
version=${1:?usage: scripts/pack-extension.sh VERSION [OUTDIR]}
outdir=${2:-dist}
bindir=${3:-}
source=editors/vscode
epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}

# The extension's version is the project's, with a third part for the marketplace's form.
field() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$source/package.json" "$1"; }
ext_version=$(field version)
engine=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["engines"]["vscode"])' "$source/package.json")
description=$(field description)
if [ "$ext_version" != "$version.0" ]; then
  echo "pack-extension: $source/package.json has version $ext_version, the project $version (want $version.0)" >&2
  exit 1
fi

if [ ! -x "$source/node_modules/.bin/esbuild" ]; then
  echo "pack-extension: esbuild is not installed in $source (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/extension/syntaxes" "$stage/extension/dist"
(cd "$source" && node_modules/.bin/esbuild src/extension.js --bundle --platform=node --format=cjs --target=node16 \
  --external:vscode --log-level=warning --outfile="$stage/extension/dist/extension.js")
cp "$source/package.json" "$source/language-configuration.json" "$source/README.md" "$stage/extension/"
cp "$source/syntaxes/zemok.tmLanguage.json" "$stage/extension/syntaxes/"
programs=()
if [ -n "$bindir" ]; then
  mkdir -p "$stage/extension/bin"
  for program in zemok-dry.exe zemok-check.exe; do
    cp "$bindir/$program" "$stage/extension/bin/"
    programs+=("extension/bin/$program")
  done
fi

cat > "$stage/extension.vsixmanifest" <<XML
<?xml version="1.0" encoding="utf-8"?>
<PackageManifest Version="2.0.0" xmlns="http://schemas.microsoft.com/developer/vsx-schema/2011" xmlns:d="http://schemas.microsoft.com/developer/vsx-schema-design/2011">
  <Metadata>
    <Identity Language="en-US" Id="zemok" Version="$ext_version" Publisher="zemok" />
    <DisplayName>ZEMOK scripts</DisplayName>
    <Description xml:space="preserve">$description</Description>
    <Tags>zemok,__ext_scr</Tags>
    <Categories>Programming Languages,Debuggers</Categories>
    <GalleryFlags>Public</GalleryFlags>
    <Properties>
      <Property Id="Microsoft.VisualStudio.Code.Engine" Value="$engine" />
    </Properties>
  </Metadata>
  <Installation>
    <InstallationTarget Id="Microsoft.VisualStudio.Code" />
  </Installation>
  <Dependencies />
  <Assets>
    <Asset Type="Microsoft.VisualStudio.Code.Manifest" Path="extension/package.json" Addressable="true" />
    <Asset Type="Microsoft.VisualStudio.Services.Content.Details" Path="extension/README.md" Addressable="true" />
  </Assets>
</PackageManifest>
XML

cat > "$stage/[Content_Types].xml" <<'XML'
<?xml version="1.0" encoding="utf-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension=".json" ContentType="application/json" /><Default Extension=".js" ContentType="application/javascript" /><Default Extension=".md" ContentType="text/markdown" /><Default Extension=".vsixmanifest" ContentType="text/xml" /><Default Extension=".exe" ContentType="application/octet-stream" /></Types>
XML

mkdir -p "$outdir"
vsix="$(cd "$outdir" && pwd)/zemok-$version.vsix"
rm -f "$vsix"
# -X leaves out the Unix owners and extra times; the manifest comes first, as the packer writes it.
find "$stage" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
find "$stage" -exec touch -h -d "@$epoch" {} +
(cd "$stage" && TZ=UTC zip -q -X "$vsix" extension.vsixmanifest '[Content_Types].xml' \
  extension/package.json extension/language-configuration.json extension/README.md \
  extension/syntaxes/zemok.tmLanguage.json extension/dist/extension.js "${programs[@]}")
echo "pack-extension: $outdir/zemok-$version.vsix"
