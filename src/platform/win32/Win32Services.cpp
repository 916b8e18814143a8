/*
 * Builds the backend's service objects and gathers their addresses into the parts from which
 * platform_ is assembled.
 */
#include "platform/win32/Win32Services.h"

namespace zemok::win32 {

// platform_ is declared last, so the services whose addresses parts() takes are already built.
Win32Services::Win32Services(HINSTANCE instance, Win32Calls& calls, ExtraWindowMessage extra)
    : profiles_(calls), atoms_(calls), windows_(instance, extra), dialogs_(instance), programs_(calls),
      icons_(instance), dos_(calls), copier_(calls), platform_(parts().assemble()) {}

// Each service is the member named after it.
PlatformParts Win32Services::parts() {
    PlatformParts parts;
#define ZEMOK_OWN_SERVICE(Type, name) parts.name = &name##_;
    ZEMOK_PLATFORM_SERVICES(ZEMOK_OWN_SERVICE)
#undef ZEMOK_OWN_SERVICE
    return parts;
}

} // namespace zemok::win32
