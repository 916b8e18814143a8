// The contract's backend under Wine (or Windows): the Win32 backend's objects, as the program
// builds them, and a work directory under the system's directory for temporary files.
#include "ContractBackend.h"
#include "platform/win32/Win32Atoms.h"
#include "platform/win32/Win32Calls.h"
#include "platform/win32/Win32DesktopWindows.h"
#include "platform/win32/Win32DosFiles.h"
#include "platform/win32/Win32ExpandingCopy.h"
#include "platform/win32/Win32Files.h"
#include "platform/win32/Win32Icons.h"
#include "platform/win32/Win32Keyboard.h"
#include "platform/win32/Win32LogFiles.h"
#include "platform/win32/Win32Messages.h"
#include "platform/win32/Win32Network.h"
#include "platform/win32/Win32Programs.h"
#include "platform/win32/Win32Sound.h"
#include "platform/win32/Win32Spooler.h"
#include "platform/win32/Win32System.h"
#include "platform/win32/Win32Windows.h"

#include <windows.h>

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

bool runsUnderWine() {
    // ntdll is loaded in every Win32 process, so a lookup without LoadLibrary is enough. Wine's
    // ntdll exports wine_get_version, Windows' own does not.
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

class Win32ContractBackend : public ContractBackend {
  public:
    ~Win32ContractBackend() override {
        // An empty dir_ means workDirectory was not called, and there is nothing to remove.
        if (!dir_.empty()) {
            // Windows does not remove a directory that is current in a process, and a test stopped
            // by an ASSERT may still be in it. Going back has to come before removeTree.
            SetCurrentDirectoryA(start_.c_str());
            removeTree(dir_);
        }
    }
    Platform& platform() override { return platform_; }
    // Call it once for each backend, as the fixture's constructor does: dir_ and start_ hold one
    // directory and the place to return to.
    std::string workDirectory() override {
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        char current[MAX_PATH];
        GetCurrentDirectoryA(sizeof current, current);
        start_ = current;
        // Shared by the backends of this process: successive tests get names ending in -1, -2 and
        // so on, and the process id keeps concurrent runs apart.
        static unsigned counter = 0;
        dir_ = std::string(temp) + "zemok-contract-" + std::to_string(GetCurrentProcessId()) + "-" +
               std::to_string(++counter);
        // Process ids are reused, so a run that ended early may have left this very name with
        // files in it.
        removeTree(dir_);
        CreateDirectoryA(dir_.c_str(), nullptr);
        return dir_;
    }
    bool underWine() override { return runsUnderWine(); }

  private:
    // Members are built in the order of declaration: instance_ and calls_ must stay ahead of the
    // services that take them, and platform_ after the services it is made from.
    HINSTANCE instance_ = GetModuleHandleA(nullptr);
    win32::Win32Calls calls_;
    win32::Win32Clock clock_;
    win32::Win32Profiles profiles_{calls_};
    win32::Win32Atoms atoms_{calls_};
    win32::Win32Files files_;
    win32::Win32Environment environment_;
    win32::Win32Windows windows_{instance_};
    win32::Win32Messages messages_;
    win32::Win32Dialogs dialogs_{instance_};
    win32::Win32DesktopWindows desktopWindows_;
    win32::Win32Programs programs_{calls_};
    win32::Win32Icons icons_{instance_};
    win32::Win32DosFiles dos_{calls_};
    win32::Win32ExpandingCopy copier_{calls_};
    win32::Win32Network network_;
    win32::Win32Spooler spooler_;
    win32::Win32Sound sound_;
    win32::Win32Keyboard keyboard_;
    win32::Win32LogFiles logs_;
    Platform platform_{clock_,    profiles_, atoms_,          files_,    environment_, windows_,
                       messages_, dialogs_,  desktopWindows_, programs_, icons_,       dos_,
                       copier_,   network_,  spooler_,        sound_,    keyboard_,    logs_};
    std::string dir_, start_;
};

} // namespace

std::unique_ptr<ContractBackend> makeBackend() { return std::make_unique<Win32ContractBackend>(); }

} // namespace zemok::contract
