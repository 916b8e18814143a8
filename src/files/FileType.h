// detectFileType: classifies a file by its first 720 bytes as "PS", "PCL", "TXT", "UNIX", "MAC",
// "BIN", "OTHER" or "ERROR".
#pragma once

#include "platform/Platform.h"

#include <optional>
#include <string>
#include <string_view>

namespace zemok {

constexpr std::size_t fileTypeWindow = 720;

std::string detectFileType(FileSystem& files, const std::string& name);
// The type of an open file's first bytes, read from where it stands; none when a read fails.
std::optional<std::string> readFileHeadType(InputFile& file);
// The classification of bytes already read (at least 3, at most the window).
std::string classifyFileHead(std::string head);

} // namespace zemok
