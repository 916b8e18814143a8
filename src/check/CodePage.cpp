/*
 * Converts text between one ANSI code page and UTF-8, with one implementation on the Windows API
 * and one on iconv. utf8ToAnsi is strict and gives none when a character has no exact place in the
 * page, whereas ansiToUtf8 falls back to some text instead of failing. effectiveCodePage settles
 * which page is meant before a CodePage is built.
 */
#include "check/CodePage.h"

#include "check/CheckOptions.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <iconv.h>
#endif

namespace zemok::check {

unsigned effectiveCodePage(unsigned codePage) { return codePage ? codePage : systemCodePage(); }

#ifdef _WIN32

unsigned systemCodePage() { return GetACP(); }

std::string hostNameToUtf8(const std::string& name) { return CodePage(GetACP()).ansiToUtf8(name); }

bool CodePage::known() const { return IsValidCodePage(number_) != 0; }

std::optional<std::string> CodePage::utf8ToAnsi(std::string_view text) {
    // Empty text must return early: the Windows call gives 0 for a length of 0, which the test
    // below would take for a failure.
    if (text.empty()) return std::string();
    int size = static_cast<int>(text.size());
    // A call without a buffer only measures. The flag makes invalid UTF-8 fail here instead of
    // being replaced.
    int wide = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (wide <= 0) return std::nullopt;
    std::wstring chars(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, chars.data(), wide);
    // Must come before the next call, which for UTF-8 accepts neither this flag nor a pointer to
    // lossy.
    if (number_ == CP_UTF8) return std::string(text); // valid UTF-8, as the check above found
    BOOL lossy = FALSE;
    // The flag stops Windows from choosing look-alikes, so a character the page lacks sets lossy
    // and the text is refused.
    int bytes = WideCharToMultiByte(number_, WC_NO_BEST_FIT_CHARS, chars.data(), wide, nullptr, 0, nullptr, &lossy);
    if (bytes <= 0 || lossy) return std::nullopt;
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(number_, WC_NO_BEST_FIT_CHARS, chars.data(), wide, out.data(), bytes, nullptr, &lossy);
    if (lossy) return std::nullopt;
    return out;
}

std::string CodePage::ansiToUtf8(std::string_view text) const {
    if (text.empty()) return std::string();
    int size = static_cast<int>(text.size());
    int wide = MultiByteToWideChar(number_, 0, text.data(), size, nullptr, 0);
    // Text that cannot be converted is handed back byte for byte.
    if (wide <= 0) return std::string(text);
    std::wstring chars(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(number_, 0, text.data(), size, chars.data(), wide);
    int bytes = WideCharToMultiByte(CP_UTF8, 0, chars.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, chars.data(), wide, out.data(), bytes, nullptr, nullptr);
    return out;
}

#else

namespace {

// iconv's name of a Windows code page; the East Asian ones have names of their own.
std::string iconvName(unsigned number) {
    switch (number) {
    case 936: return "GBK";
    case 950: return "BIG5";
    case 65001: return "UTF-8";
    default: return "CP" + std::to_string(number);
    }
}

// The whole text converted, or none when a character has no place in the target.
std::optional<std::string> convert(const std::string& to, const std::string& from, std::string_view text) {
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // Four output bytes for each input byte, and 16 more so that empty text has a buffer too. If
    // it were still too small, iconv would fail and the result be none.
    std::string out(text.size() * 4 + 16, '\0');
    // iconv takes a non-const pointer but only moves it; the text is not written to.
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size(), outLeft = out.size();
    char* put = out.data();
    std::size_t done = iconv(cd, &in, &inLeft, &put, &outLeft);
    iconv_close(cd);
    // iconv counts characters it replaced by a look-alike; those are refused as well.
    if (done == static_cast<std::size_t>(-1) || done > 0 || inLeft > 0) return std::nullopt;
    // outLeft is the unused rest: 3 ASCII bytes get a buffer of 28, leave 25 and so keep 3.
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace

unsigned systemCodePage() { return 1252; }

std::string hostNameToUtf8(const std::string& name) { return name; }

bool CodePage::known() const {
    // Opening a converter is the test itself; it must be closed again, or each call would leak
    // one.
    iconv_t cd = iconv_open("UTF-8", iconvName(number_).c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    iconv_close(cd);
    return true;
}

std::optional<std::string> CodePage::utf8ToAnsi(std::string_view text) {
    return convert(iconvName(number_), "UTF-8", text);
}

std::string CodePage::ansiToUtf8(std::string_view text) const {
    // The whole text goes first, which keeps characters of several bytes together; the loop below
    // sees each byte alone and runs only when that failed.
    if (std::optional<std::string> whole = convert("UTF-8", iconvName(number_), text)) return *whole;
    std::string out; // byte by byte, each undefined one replaced
    for (char byte : text) {
        std::optional<std::string> one = convert("UTF-8", iconvName(number_), std::string_view(&byte, 1));
        out += one ? *one : "\xef\xbf\xbd";
    }
    return out;
}

#endif

} // namespace zemok::check
