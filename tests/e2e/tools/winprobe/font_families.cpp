#include "font_families.h"

#include "text.h"

#include <windows.h>

#include <cstring>

namespace winprobe {

namespace {

// Called once for each font of the family; one call is enough to know it exists.
int CALLBACK noteFamily(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

} // namespace

int fontFamily(const Args& a, Answer& answer) {
    if (a.size() != 1 || a[0].empty() || a[0].size() >= LF_FACESIZE) return kUsage;
    LOGFONTA wanted = {};
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::memcpy(wanted.lfFaceName, a[0].c_str(), a[0].size() + 1);
    bool found = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExA(dc, &wanted, noteFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    answer.put(record({"font", a[0], found ? "FOUND" : "MISSING"}));
    return found ? kDone : kNotFound;
}

} // namespace winprobe
