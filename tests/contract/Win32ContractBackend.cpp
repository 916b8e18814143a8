// The contract's backend under Wine (or Windows): the Win32 backend's objects, as the program
// builds them, and a work directory under the system's directory for temporary files.
#include "ContractBackend.h"
#include "platform/win32/Win32Atoms.h"
#include "platform/win32/Win32Calls.h"
#include "platform/win32/Win32Services.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace zemok::contract {

namespace {

// Removes a directory and everything in it, read-only files too.
void removeTree(const std::string& dir) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((dir + "\\*").c_str(), &entry);
    // The names are collected first and deleted after FindClose, so the directory is not changed
    // while it is being walked, and no search handle is open on it when it is removed.
    std::vector<std::string> names;
    // A directory that does not exist gives no handle; the list stays empty and RemoveDirectoryA
    // simply fails. workDirectory relies on this when it clears a name not used before.
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = entry.cFileName;
            // Following "." would recurse into the same directory without end, and ".." would lead
            // out of the tree.
            if (name != "." && name != "..") names.push_back(name);
        } while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    for (const std::string& name : names) {
        std::string full = dir + "\\" + name;
        // DeleteFileA refuses a read-only file, and tests leave some behind. The directory bit is
        // not altered by this call, so the test below still tells the two apart.
        SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (GetFileAttributesA(full.c_str()) & FILE_ATTRIBUTE_DIRECTORY)
            removeTree(full);
        else
            DeleteFileA(full.c_str());
    }
    RemoveDirectoryA(dir.c_str());
}

// Another copy of the program, as a thread of its own (the lock belongs to a thread): it takes
// the globals' lock, says so, and gives it back when told.
class OtherCopy {
  public:
    explicit OtherCopy(win32::Win32Calls& calls) : atoms_(calls) {
        thread_ = CreateThread(nullptr, 0, &OtherCopy::run, this, 0, nullptr);
        WaitForSingleObject(taken_, 10000);
    }
    ~OtherCopy() {
        SetEvent(release_);
        WaitForSingleObject(thread_, 10000);
        for (HANDLE handle : {thread_, taken_, release_})
            CloseHandle(handle);
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

  private:
    static DWORD WINAPI run(void* self) {
        auto* copy = static_cast<OtherCopy*>(self);
        bool held = copy->atoms_.lockGlobals(10000);
        SetEvent(copy->taken_);
        WaitForSingleObject(copy->release_, INFINITE);
        if (held) copy->atoms_.unlockGlobals();
        return 0;
    }
    win32::Win32Atoms atoms_;
    HANDLE taken_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE release_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread_ = nullptr;
};

bool runsUnderWine() {
    // ntdll is loaded in every Win32 process, so a lookup without LoadLibrary is enough. Wine's
    // ntdll exports wine_get_version, Windows' own does not.
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// The host's name of a file, as Wine gives it; empty where Wine cannot say (or on Windows).
std::string hostName(const std::string& name) {
    using HostNameOf = char*(CDECL*)(LPCWSTR);
    auto hostNameOf = reinterpret_cast<HostNameOf>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!hostNameOf) return {};
    std::wstring wide(name.size() + 1, L'\0');
    int n = MultiByteToWideChar(CP_ACP, 0, name.c_str(), -1, &wide[0], static_cast<int>(wide.size()));
    char* host = n > 0 ? hostNameOf(wide.c_str()) : nullptr;
    if (!host) return {};
    std::string result = host;
    HeapFree(GetProcessHeap(), 0, host);
    return result;
}

// Under Wine a program starts the host's own programs by their host names: the host's mv and rm
// pass over the sharing rules that Windows keeps for files held open. Wine hands back no handle
// of such a program to wait on, so its work is waited for: `from` gone, and `to` there.
bool runOnHost(const std::string& commandLine, const std::string& from, const std::string& to) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string line = commandLine;
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    auto done = [&] {
        return GetFileAttributesA(from.c_str()) == INVALID_FILE_ATTRIBUTES &&
               (to.empty() || GetFileAttributesA(to.c_str()) != INVALID_FILE_ATTRIBUTES);
    };
    for (int waited = 0; !done(); waited += 10) {
        if (waited > 10000) return false;
        Sleep(10);
    }
    return true;
}

class Win32ContractBackend : public ContractBackend {
  public:
    ~Win32ContractBackend() override {
        if (!dir_.empty()) {
            SetCurrentDirectoryA(start_.c_str());
            removeTree(dir_);
        }
    }
    Platform& platform() override { return services_.platform(); }
    std::string workDirectory() override {
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        char current[MAX_PATH];
        GetCurrentDirectoryA(sizeof current, current);
        start_ = current;
        static unsigned counter = 0;
        dir_ = std::string(temp) + "zemok-contract-" + std::to_string(GetCurrentProcessId()) + "-" +
               std::to_string(++counter);
        removeTree(dir_);
        CreateDirectoryA(dir_.c_str(), nullptr);
        return dir_;
    }
    bool underWine() override { return runsUnderWine(); }
    std::string endingProgram() override { return services_.platform().dos.systemDirectory() + "\\cmd.exe"; }
    bool behindTheSystem(const std::string& from, const std::string& to) override {
        if (!runsUnderWine()) return false;
        std::string hostFrom = hostName(from), hostTo = to.empty() ? std::string() : hostName(to);
        if (hostFrom.empty() || (!to.empty() && hostTo.empty())) return false;
        if (to.empty()) return runOnHost("/bin/rm -f -- \"" + hostFrom + "\"", from, to);
        return runOnHost("/bin/mv -f -- \"" + hostFrom + "\" \"" + hostTo + "\"", from, to);
    }
    void otherCopyHoldsGlobalsLock(bool hold) override {
        if (hold)
            otherCopy_ = std::make_unique<OtherCopy>(calls_);
        else
            otherCopy_.reset();
    }

  private:
    win32::Win32Calls calls_;
    win32::Win32Services services_{GetModuleHandleA(nullptr), calls_};
    std::unique_ptr<OtherCopy> otherCopy_;
    std::string dir_, start_;
};

} // namespace

std::unique_ptr<ContractBackend> makeBackend() { return std::make_unique<Win32ContractBackend>(); }

} // namespace zemok::contract
