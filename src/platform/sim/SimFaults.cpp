/*
 * Names a failable call by indexing a table expanded from the same list as the enum, so both
 * orders agree.
 */
#include "platform/sim/SimFaults.h"

#include <cstddef>

namespace zemok::sim {

const char* seamCallName(SeamCall call) {
    static constexpr const char* names[] = {
#define ZEMOK_SEAM_CALL_NAME(name) #name,
        ZEMOK_SEAM_CALLS(ZEMOK_SEAM_CALL_NAME)
#undef ZEMOK_SEAM_CALL_NAME
    };
    return names[static_cast<std::size_t>(call)];
}

} // namespace zemok::sim
