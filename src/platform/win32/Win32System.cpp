/*
 * Reads and sets the local clock, reads private INI values, lists the environment and counts
 * running copies of the program. The methods keep no results between calls, so each asks the
 * system afresh. The clock setters read the present time first, so that they change only the date
 * or only the time.
 */
#include "platform/win32/Win32System.h"

#include <windows.h>

#include <tlhelp32.h>

#include <cstring>

namespace zemok::win32 {

DateTime Win32Clock::now() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    // DateTime counts in hundredths, so 987 milliseconds become 98.
    return {t.wYear, t.wMonth, t.wDay, t.wDayOfWeek, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds / 10};
}

// A refusal (no privilege, or a system that never lets programs set the clock) is silent.
bool Win32Clock::setDate(int year, int month, int day) {
    SYSTEMTIME t;
    // SetLocalTime sets the whole clock, so t must hold the present time of day; it ignores the
    // old wDayOfWeek.
    GetLocalTime(&t);
    t.wYear = static_cast<WORD>(year);
    t.wMonth = static_cast<WORD>(month);
    t.wDay = static_cast<WORD>(day);
    return SetLocalTime(&t) != 0;
}

bool Win32Clock::setTime(int hour, int minute, int second, int hundredths) {
    SYSTEMTIME t;
    GetLocalTime(&t);
    t.wHour = static_cast<WORD>(hour);
    t.wMinute = static_cast<WORD>(minute);
    t.wSecond = static_cast<WORD>(second);
    t.wMilliseconds = static_cast<WORD>(hundredths * 10);
    return SetLocalTime(&t) != 0;
}

std::uint32_t Win32Clock::tickCount() { return GetTickCount(); }

std::string Win32Profiles::readPrivate(const std::string& file, const std::string& section, const std::string& key,
                                       const std::string& defaultValue) {
    char buffer[privateValueLimit + 1];
    DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer, sizeof buffer,
                                       file.c_str());
    return std::string(buffer, n);
}

std::vector<std::string> Win32Environment::environmentStrings() {
    std::vector<std::string> strings;
    char* block = GetEnvironmentStringsA();
    if (!block) return strings;
    // Each entry ends in a null and an empty one ends the block; the texts are copied out before
    // the block is freed.
    for (const char* entry = block; *entry; entry += std::strlen(entry) + 1)
        strings.emplace_back(entry);
    FreeEnvironmentStringsA(block);
    return strings;
}

// The running copies are the processes started from a file of our own name.
unsigned Win32Environment::runningCopies() {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    const char* own = path;
    // Leaves own just after the last separator: C:\APP\TOOL.EXE gives TOOL.EXE, compared below
    // without regard to case.
    for (DWORD i = 0; i < n; ++i)
        if (path[i] == '\\' || path[i] == '/') own = path + i + 1;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 1;
    unsigned count = 0;
    PROCESSENTRY32 entry;
    // Process32First fails unless dwSize is set.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        if (lstrcmpiA(entry.szExeFile, own) == 0) ++count;
    CloseHandle(snapshot);
    // This process counts too, so the answer is at least 1 even when nothing matched.
    return count > 0 ? count : 1;
}

} // namespace zemok::win32
