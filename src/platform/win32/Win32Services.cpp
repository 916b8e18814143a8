#include "platform/win32/Win32Services.h"

namespace zemok::win32 {

Win32Services::Win32Services(HINSTANCE instance, Win32Calls& calls, ExtraWindowMessage extra)
    : profiles_(calls), atoms_(calls), windows_(instance, extra), dialogs_(instance), programs_(calls),
      icons_(instance), dos_(calls), copier_(calls), platform_(parts().assemble()) {}

PlatformParts Win32Services::parts() {
    PlatformParts parts;
    parts.clock = &clock_;
    parts.profiles = &profiles_;
    parts.atoms = &atoms_;
    parts.files = &files_;
    parts.environment = &environment_;
    parts.windows = &windows_;
    parts.messages = &messages_;
    parts.dialogs = &dialogs_;
    parts.desktopWindows = &desktopWindows_;
    parts.programs = &programs_;
    parts.icons = &icons_;
    parts.dos = &dos_;
    parts.copier = &copier_;
    parts.network = &network_;
    parts.spooler = &spooler_;
    parts.sound = &sound_;
    parts.keyboard = &keyboard_;
    parts.logs = &logs_;
    return parts;
}

} // namespace zemok::win32
