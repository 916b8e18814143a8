// The network services: connect a local drive or device to a network resource, cancel a
// connection, and ask which resource a local name is connected to. Results are the network
// result codes the interpreter tests (0 success; the WN_ values in WinApiValues.h).
#pragma once

#include <string>

namespace zemok {

class Network {
  public:
    virtual ~Network() = default;
    virtual unsigned addConnection(const std::string& remote, const std::string& password,
                                   const std::string& local) = 0;
    // `force`: cancel even while files on the connection are open.
    virtual unsigned cancelConnection(const std::string& local, bool force) = 0;
    // Fills `remote` (at most 255 characters) when the result is 0; leaves it empty otherwise.
    virtual unsigned getConnection(const std::string& local, std::string& remote) = 0;
};

} // namespace zemok
