// The network services of a simulated program, on its desktop's shares and connections.
#include "platform/sim/SimNetworkService.h"

#include "platform/Network.h"
#include "platform/sim/SimText.h"

namespace zemok::sim {

namespace {

// Drives "D:" and the ports LPT1 to LPT9 and COM1 to COM4 can be redirected.
bool redirectable(const std::string& local) {
    // Expects a folded name: "D:" passes, but "d:" would be refused. Port names are taken without
    // a colon, so "LPT1:" fails on its length of five.
    if (local.size() == 2) return local[0] >= 'A' && local[0] <= 'Z' && local[1] == ':';
    if (local.size() != 4) return false;
    std::string device = local.substr(0, 3);
    char digit = local[3];
    return (device == "LPT" && digit >= '1' && digit <= '9') || (device == "COM" && digit >= '1' && digit <= '4');
}

// A result the test asked for, or the simulated network's own.
template <typename Work> unsigned answer(SimNetwork& network, Work work) {
    // Each call takes one result from the front, whichever operation it is, and before
    // availability is looked at. The work is then skipped, so even an injected 0 neither makes nor
    // removes a connection.
    if (!network.injectedResults.empty()) {
        unsigned result = network.injectedResults.front();
        network.injectedResults.pop_front();
        return result;
    }
    return network.available ? work() : netResult::notSupported;
}

} // namespace

unsigned SimNetworkService::addConnection(const std::string& givenRemote, const std::string& givenPassword,
                                          const std::string& givenLocal) {
    std::string remote = zeroTerminated(givenRemote), password = zeroTerminated(givenPassword);
    std::string local = zeroTerminated(givenLocal);
    SimNetwork& network = desktop_.network;
    // Logged ahead of every way to fail, with the names in the caller's letter case.
    network.calls.push_back({"add", remote, password, local, false});
    // A fault returns before answer(), so an injected result stays queued for the next call.
    if (desktop_.faults.fire(SeamCall::addConnection)) return netResult::netError;
    return answer(network, [&]() -> unsigned {
        // An empty local name makes a connection without a device, which no local name reaches.
        std::string name = SimDesktop::fold(local);
        bool device = !name.empty();
        // Only drives are checked against those the desktop already has; a port needs just a valid
        // name. The checks run in a fixed order, and the first that fails decides the result.
        if (device && (!redirectable(name) || (name.size() == 2 && desktop_.hasDrive(name[0]))))
            return netResult::badLocalName;
        if (network.connections.count(name)) return netResult::alreadyConnected;
        auto share = network.shares.find(SimDesktop::fold(remote));
        if (share == network.shares.end()) return netResult::badNetName;
        // The share is found without regard to letter case, but its password must match exactly.
        if (share->second != password) return netResult::badPassword;
        if (device) network.connections[name] = remote;
        return 0;
    });
}

unsigned SimNetworkService::cancelConnection(const std::string& givenLocal, bool force) {
    std::string local = zeroTerminated(givenLocal);
    SimNetwork& network = desktop_.network;
    network.calls.push_back({"cancel", "", "", local, force});
    if (desktop_.faults.fire(SeamCall::cancelConnection)) return netResult::netError;
    return answer(network, [&]() -> unsigned {
        std::string name = SimDesktop::fold(local);
        // The table is asked first, and the shape of the name only picks the error: an unconnected
        // "E:" gives notConnected, "LPT10" gives badLocalName.
        if (!network.connections.count(name))
            return redirectable(name) ? netResult::notConnected : netResult::badLocalName;
        if (!force && network.openFiles.count(name)) return netResult::openFiles;
        network.connections.erase(name);
        // A forced cancel must drop the open-files mark too, or a later connection under this name
        // would begin with files open.
        network.openFiles.erase(name);
        return 0;
    });
}

unsigned SimNetworkService::getConnection(const std::string& givenLocal, std::string& remote) {
    std::string local = zeroTerminated(givenLocal);
    SimNetwork& network = desktop_.network;
    network.calls.push_back({"get", "", "", local, false});
    // Cleared before anything can return, so a failure or an injected result leaves no old name
    // with the caller.
    remote.clear();
    if (desktop_.faults.fire(SeamCall::getConnection)) return netResult::netError;
    return answer(network, [&]() -> unsigned {
        std::string name = SimDesktop::fold(local);
        auto it = network.connections.find(name);
        if (it != network.connections.end()) {
            // A longer remote name is cut without an error: one of 300 characters gives its first
            // 255 and the result 0.
            remote = it->second.substr(0, 255);
            return 0;
        }
        return redirectable(name) ? netResult::notConnected : netResult::badLocalName;
    });
}

} // namespace zemok::sim
