// Texts as the system's calls take them: a zero-terminated copy, so a text handed to a call
// ends at its first NUL byte whatever follows it.
#pragma once

#include <optional>
#include <string>

namespace zemok::sim {

inline std::string zeroTerminated(const std::string& text) { return text.substr(0, text.find('\0')); }

inline std::optional<std::string> zeroTerminated(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return zeroTerminated(*text);
}

} // namespace zemok::sim
