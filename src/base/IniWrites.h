// Writes to INI files, WIN.INI and private ones. An INI file marked read-only is never written:
// the write is refused before the profile service is asked, whatever that service would do
// with it (Windows refuses; Wine run as root would rewrite the file).
#pragma once

#include "platform/Platform.h"

#include <optional>
#include <string>

namespace zemok {

// As the profile services' writes: no key deletes the whole section, a key without a value
// deletes that key. False when the write was refused.
bool writeWinIni(Platform& platform, const std::string& section, const std::optional<std::string>& key,
                 const std::optional<std::string>& value);
bool writePrivateIni(Platform& platform, const std::string& file, const std::string& section,
                     const std::optional<std::string>& key, const std::optional<std::string>& value);

// Whether `name` is an existing file marked read-only (a directory is not).
bool isReadOnlyFile(DosFiles& dos, const std::string& name);

} // namespace zemok
