// Texts between UTF-8 and the system's ANSI code page, at the backend's edge: through UTF-16,
// with no best-fit look-alikes, so a character the code page cannot hold is reported, never
// replaced.
#include "platform/win32/Win32System.h"

#include <windows.h>

namespace zemok::win32 {

std::optional<std::string> Win32Environment::utf8ToAnsi(std::string_view text) {
    if (text.empty()) return std::string();
    int length = static_cast<int>(text.size());
    int wideLength = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    if (wideLength <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, wide.data(), wideLength);
    BOOL lost = FALSE;
    int ansiLength =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, nullptr, 0, nullptr, &lost);
    if (ansiLength <= 0 || lost) return std::nullopt;
    std::string ansi(static_cast<std::size_t>(ansiLength), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, ansi.data(), ansiLength, nullptr, &lost);
    if (lost) return std::nullopt;
    return ansi;
}

} // namespace zemok::win32
