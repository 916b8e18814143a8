#!/usr/bin/env bash
# Signs the programs of a release (or its MSI) in place with Authenticode, through osslsigncode:
#   ZEMOK_SIGN_PFX=cert.p12 ZEMOK_SIGN_PASSWORD=... scripts/release-sign.sh FILE...
# The PKCS#12 file named by ZEMOK_SIGN_PFX holds the key and the certificate; ZEMOK_SIGN_PASSWORD
# its password (empty when it has none). The password reaches osslsigncode on its standard input,
# never on a command line (which every user of the machine can read) and never in the output.
set -euo pipefail
pfx=${ZEMOK_SIGN_PFX:?ZEMOK_SIGN_PFX names no PKCS#12 file}
if [ ! -f "$pfx" ]; then
  echo "release-sign: $pfx is not a file" >&2
  exit 1
fi
for file in "$@"; do
  signed="$file.signed"
  rm -f "$signed"
  if ! printf '%s' "${ZEMOK_SIGN_PASSWORD:-}" |
    osslsigncode sign -pkcs12 "$pfx" -readpass - -h sha256 -n ZEMOK -in "$file" -out "$signed" >/dev/null; then
    rm -f "$signed"
    echo "release-sign: $file could not be signed with $pfx" >&2
    exit 1
  fi
  mv "$signed" "$file"
  echo "release-sign: signed $(basename "$file")"
done
