#!/usr/bin/env bash
# Installs what building and testing ZEMOK needs on Debian: the native tool chain with GoogleTest
# and Google Benchmark, the JSON library of the debug adapter (nlohmann-json3-dev), libFuzzer (the
# clang runtime of the machine's clang), the mingw-w64 cross compiler, Wine with its own fonts, Xvfb,
# the print server the printing tests print to (CUPS), pytest with pytest-xdist and the small tools
# the end-to-end tests use, zip and unzip for the release (scripts/release.sh), wixl and msitools
# for its MSI, osslsigncode for its signatures, the JSON schema and YAML libraries of Python with
# which its manifests and the checker's SARIF output are checked, Node with npm for the grammar
# tests and the client of the editor extension, neovim, whose own LSP client a smoke test drives,
# and setarch (util-linux), with which Wine starts without address-space randomization.
# Run as root it installs what is missing with apt-get; otherwise it names what to install.
set -euo pipefail
# libFuzzer comes with the clang runtime of clang's own version (libclang-rt-14-dev for clang 14);
# before clang is installed, the runtime of Debian's default clang, which comes with it.
clang_runtime() {
  local major
  major=$(clang -dumpversion 2>/dev/null | cut -d. -f1)
  if [ -n "$major" ]; then echo "libclang-rt-$major-dev"; else echo libclang-rt-dev; fi
}
pkgs=(cmake ninja-build g++ clang "$(clang_runtime)" clang-format googletest libgtest-dev libgmock-dev libbenchmark-dev
      nlohmann-json3-dev g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine64 wine fonts-wine xvfb x11-apps
      imagemagick netpbm mscompress xdotool python3 python3-pytest python3-pytest-xdist cups zip unzip
      wixl msitools osslsigncode openssl python3-jsonschema python3-yaml neovim util-linux)
# Node and npm: the machine's own when there are, else Debian's.
command -v npm >/dev/null || pkgs+=(nodejs npm)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# The grammar tests of the editor extension run on Node with vscode-tmgrammar-test, installed from
# the lock file into editors/vscode/node_modules.
npm_ci() {
  local dir=editors/vscode
  [ -f "$dir/node_modules/.package-lock.json" ] && [ "$dir/node_modules/.package-lock.json" -nt "$dir/package-lock.json" ] && return 0
  echo "zemok: npm ci in $dir" >&2
  (cd "$dir" && npm ci --no-audit --no-fund --silent)
}
cd "$(dirname "$0")/.."
if [ ${#missing[@]} -eq 0 ]; then
  npm_ci
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "zemok: please install these Debian packages first: ${missing[*]}" >&2
  echo "       sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "zemok: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
# A mirror out of reach for a moment is tried again; after the last try the install would only
# fail later with a less clear message (or install stale versions), so it stops here.
tries=3
for ((try = 1; ; try++)); do
  apt-get update -qq --error-on=any >/dev/null && break
  if [ "$try" -ge "$tries" ]; then
    echo "zemok: apt-get update failed $tries times; check the network and the apt sources, then try again" >&2
    exit 1
  fi
  echo "zemok: apt-get update failed (try $try of $tries); trying again" >&2
  sleep $((try * 3))
done
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
npm_ci
