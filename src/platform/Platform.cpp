#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace zemok {

PlatformParts::PlatformParts(const Platform& from) {
#define ZEMOK_TAKE_SERVICE(Type, name) name = &from.name;
    ZEMOK_PLATFORM_SERVICES(ZEMOK_TAKE_SERVICE)
#undef ZEMOK_TAKE_SERVICE
}

Platform PlatformParts::assemble() const {
#define ZEMOK_CHECK_SERVICE(Type, name)                                                                                \
    if (!name) {                                                                                                       \
        std::fprintf(stderr, "the platform is assembled without its service '%s'\n", #name);                           \
        std::abort();                                                                                                  \
    }
    ZEMOK_PLATFORM_SERVICES(ZEMOK_CHECK_SERVICE)
#undef ZEMOK_CHECK_SERVICE
#define ZEMOK_GIVE_SERVICE(Type, name) *name,
    return Platform{ZEMOK_PLATFORM_SERVICES(ZEMOK_GIVE_SERVICE)};
#undef ZEMOK_GIVE_SERVICE
}

} // namespace zemok
