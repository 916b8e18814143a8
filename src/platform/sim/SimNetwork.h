// The simulated network: shares that can be connected, the connections of this desktop, and
// results a test makes the next calls return.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zemok::sim {

struct SimNetworkCall {
    std::string operation; // "add", "cancel" or "get"
    std::string remote, password, local;
    bool force = false;
};

struct SimNetwork {
    bool available = true; // false: a machine without a network, every call gives netResult::notSupported
    std::map<std::string, std::string> shares;      // remote name (upper case) -> its password
    std::map<std::string, std::string> connections; // local name (upper case) -> remote name as given
    std::set<std::string> openFiles;                // local names with files open on them
    std::deque<unsigned> injectedResults;           // returned by the next calls instead, in order
    std::vector<SimNetworkCall> calls;

    void addShare(const std::string& remote, const std::string& password = "");
    void connect(const std::string& local, const std::string& remote);
};

} // namespace zemok::sim
