// queryConnection: which network resource a local drive or device is connected to.
#pragma once

#include "base/ShortString.h"
#include "platform/Platform.h"

namespace zemok {

struct ConnectionQuery {
    unsigned result = 0; // 0: connected
    ShortString remote;  // empty unless connected
};

ConnectionQuery queryConnection(Network& network, const ShortString& local);

// Results meaning that the device simply has no connection (bad value, not connected, bad local
// name); the test looks at the low byte only. Any other non-zero result is a network error.
bool meansNoConnection(unsigned result);

} // namespace zemok
