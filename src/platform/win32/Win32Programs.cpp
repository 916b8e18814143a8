/*
 * Starts programs through the shell, watches their processes and restarts the system. A process
 * handle from startProgram belongs to the caller, who can poll it with hasEnded and must give it
 * back once through releaseProcess. restartWith joins the private helpers: it writes the RunOnce
 * entry, enables the shutdown privilege, asks for the restart, and removes the entry if that is
 * refused.
 */
#include "platform/win32/Win32Programs.h"

#include <windows.h>

#include <shellapi.h>

namespace zemok::win32 {

namespace {

constexpr const char* runOnceKey = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
constexpr const char* runOnceValue = "ZEMOK";

HANDLE toHandle(ProcessHandle process) { return reinterpret_cast<HANDLE>(process); }

bool enableShutdownPrivilege() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return false;
    TOKEN_PRIVILEGES privileges = {};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // AdjustTokenPrivileges also succeeds when the account lacks the privilege and tells so only
    // through GetLastError, which must therefore be read before CloseHandle can change it.
    bool ok = LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid) &&
              AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) && GetLastError() == ERROR_SUCCESS;
    CloseHandle(token);
    return ok;
}

bool setRunOnce(const std::string& commandLine) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, runOnceKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    // The value has one fixed name, so a second registration replaces the first. REG_SZ data
    // counts its terminating null, hence the + 1.
    LONG result = RegSetValueExA(key, runOnceValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(commandLine.c_str()),
                                 static_cast<DWORD>(commandLine.size() + 1));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

void clearRunOnce() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, runOnceKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    RegDeleteValueA(key, runOnceValue);
    RegCloseKey(key);
}

} // namespace

// No error dialog of the shell's own: the script reads the failure from its error level.
ProgramStart Win32Programs::startProgram(WindowHandle owner, const std::string& file, const std::string& parameters,
                                         const std::string& directory, int showCommand) {
    SHELLEXECUTEINFOA info = {};
    info.cbSize = sizeof info;
    // NOCLOSEPROCESS makes the shell hand over the process handle, which hasEnded needs.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.hwnd = reinterpret_cast<HWND>(owner);
    info.lpFile = file.c_str();
    info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
    info.lpDirectory = directory.c_str();
    info.nShow = showCommand;
    BOOL ok = ShellExecuteExA(&info);
    INT_PTR value = reinterpret_cast<INT_PTR>(info.hInstApp);
    // Values above 32 mean success and are all reported as 33. The handle can still be null, as
    // when a running program takes over the document.
    if (ok && value > 32) return {33, reinterpret_cast<ProcessHandle>(info.hProcess)};
    if (info.hProcess) CloseHandle(info.hProcess);
    // Failure codes from 0 to 32 pass through, so a file not found stays 2; anything else becomes
    // 0, with no process.
    return {value >= 0 && value <= 32 ? static_cast<int>(value) : 0, 0};
}

bool Win32Programs::hasEnded(ProcessHandle process) {
    // A zero timeout makes this a poll that returns at once. A wait that fails, as on a null
    // handle, also counts as ended, so a caller's loop cannot hang on it.
    return WaitForSingleObject(toHandle(process), 0) != WAIT_TIMEOUT;
}

void Win32Programs::releaseProcess(ProcessHandle process) { CloseHandle(toHandle(process)); }

int Win32Programs::shellExecute(WindowHandle owner, const std::string& operation, const std::string& file,
                                const std::string& parameters, const std::string& directory, int showCommand) {
    HINSTANCE result = ShellExecuteA(reinterpret_cast<HWND>(owner), operation.c_str(), file.c_str(),
                                     parameters.empty() ? nullptr : parameters.c_str(), directory.c_str(), showCommand);
    // Not a real instance handle but a number: above 32 for success, otherwise the error code.
    return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

// The program is registered to run once at the next start, then the system is asked to
// restart; a refusal takes the registration back so it cannot run at some later start.
bool Win32Programs::restartWith(const std::string& program, const std::string& parameters) {
    // Program "a.exe" with parameters "/x" registers "a.exe /x"; an empty program registers
    // nothing and only restarts.
    std::string commandLine = parameters.empty() ? program : program + " " + parameters;
    if (!program.empty() && !setRunOnce(commandLine)) return false;
    // The privilege must be enabled before ExitWindowsEx can restart. True means only that the
    // shutdown has begun, so the program is still running when this returns.
    if (enableShutdownPrivilege() &&
        ExitWindowsEx(EWX_REBOOT, SHTDN_REASON_MAJOR_APPLICATION | SHTDN_REASON_FLAG_PLANNED))
        return true;
    if (!program.empty()) clearRunOnce();
    return false;
}

} // namespace zemok::win32
