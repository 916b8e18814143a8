/*
 * Asks the network what a local device is connected to, and separates results that mean no
 * connection from real failures.
 */
#include "files/NetworkConnection.h"

#include "platform/Network.h"

namespace zemok {

ConnectionQuery queryConnection(Network& network, const ShortString& local) {
    std::string remote;
    ConnectionQuery query;
    query.result = network.getConnection(local.str(), remote);
    // The remote name is taken over only on success.
    if (query.result == 0) query.remote = ShortString(remote);
    return query;
}

bool meansNoConnection(unsigned result) {
    unsigned low = result & 0xFF;
    return low == netResult::badValue || low == netResult::notConnected || low == netResult::badLocalName;
}

} // namespace zemok
