#!/usr/bin/env bash
# Builds the Windows Installer package of a release from its staged folder (the folder the zip is
# made of): packaging/zemok.wxs with wixl, the examples' components made by wixl-heat, and then
# the Environment table that puts the install folder on the system PATH at install and takes it
# off at uninstall (wixl has no element for it; msibuild of msitools adds the table and the two
# standard actions that act on it).
#   scripts/release-msi.sh STAGE_DIR VERSION OUTPUT.msi
set -euo pipefail
stage=$(realpath "$1")
version=$2
output=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(cd "$(dirname "$0")/.." && pwd)

(cd "$stage/examples" && find . -type f | LC_ALL=C sort) |
  wixl-heat -p ./ --directory-ref EXAMPLESDIR --component-group Examples --var var.ExamplesDir --win64 \
    >"$work/examples.wxs"
# wixl takes the files' sources relative to the folder it runs in.
(cd "$stage" && wixl -a x64 -D Version="$version.0" -D ExamplesDir=examples -D Win64=yes \
  -o "$work/zemok.msi" "$here/packaging/zemok.wxs" "$work/examples.wxs")

# Name "=-*PATH": set at install, removed at uninstall, in the system's environment; the value
# "[~];[INSTALLDIR]" appends the folder to what PATH holds.
msibuild "$work/zemok.msi" -q "CREATE TABLE \`Environment\` (\`Environment\` CHAR(72) NOT NULL, \`Name\` CHAR(255) NOT NULL LOCALIZABLE, \`Value\` CHAR(255) LOCALIZABLE, \`Component_\` CHAR(72) NOT NULL PRIMARY KEY \`Environment\`)"
msibuild "$work/zemok.msi" -q "INSERT INTO \`Environment\` (\`Environment\`, \`Name\`, \`Value\`, \`Component_\`) VALUES ('ZemokPath', '=-*PATH', '[~];[INSTALLDIR]', 'ZemokExe')"
for action in "RemoveEnvironmentStrings 3300" "WriteEnvironmentStrings 5200"; do
  set -- $action
  if ! msiinfo export "$work/zemok.msi" InstallExecuteSequence | grep -q "^$1	"; then
    msibuild "$work/zemok.msi" -q "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('$1', $2)"
  fi
done
mv "$work/zemok.msi" "$output"
