// The Win32 backend's service objects, as the program and the seam's contract both build them:
// each over the table of system calls it is given, the window services with the program's module
// and the extra window message of the test build.
#pragma once

#include "platform/Platform.h"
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

namespace zemok::win32 {

class Win32Services {
  public:
    Win32Services(HINSTANCE instance, Win32Calls& calls, ExtraWindowMessage extra = {});
    Win32Services(const Win32Services&) = delete;
    Win32Services& operator=(const Win32Services&) = delete;
    Platform& platform() { return platform_; }

  private:
    PlatformParts parts();

    Win32Clock clock_;
    Win32Profiles profiles_;
    Win32Atoms atoms_;
    Win32Files files_;
    Win32Environment environment_;
    Win32Windows windows_;
    Win32Messages messages_;
    Win32Dialogs dialogs_;
    Win32DesktopWindows desktopWindows_;
    Win32Programs programs_;
    Win32Icons icons_;
    Win32DosFiles dos_;
    Win32ExpandingCopy copier_;
    Win32Network network_;
    Win32Spooler spooler_;
    Win32Sound sound_;
    Win32Keyboard keyboard_;
    Win32LogFiles logs_;
    Platform platform_;
};

} // namespace zemok::win32
