// Script texts are bytes, shown by Windows in its ANSI code page; the protocol's texts are UTF-8.
// A script's byte above 127 is sent as the character of that number (Latin-1, which agrees with
// the Western code page on every letter), and a character the editor sends is turned back into
// that byte, so a value read and set again through the editor keeps its bytes.
#pragma once

#include <string>
#include <string_view>

namespace zemok::dry::dap {

std::string utf8FromBytes(const std::string& bytes);
// The same, at the end of `out`.
void appendUtf8FromBytes(std::string& out, std::string_view bytes);
// A character above 255 (or malformed UTF-8) becomes "?".
std::string bytesFromUtf8(const std::string& text);

} // namespace zemok::dry::dap
