// The network services: connect a local drive or device to a network resource, cancel a
// connection, and ask which resource a local name is connected to. Results are the
// interpreter's own network result codes below.
#pragma once

#include <string>

namespace zemok {

// The interpreter's own network result codes: what NETADD and NETSTOP leave in the error level
// and IF REMOTE and IF NETPORT look at. They are the numbers of the 16-bit network services, not
// Win32's (Win32's "access denied" is 5, here 0x07); the Win32 backend translates at its edge.
namespace netResult {
constexpr unsigned success = 0x00;
constexpr unsigned notSupported = 0x01; // no network, or it cannot do that
constexpr unsigned netError = 0x02;
constexpr unsigned moreData = 0x03;
constexpr unsigned badPointer = 0x04;
constexpr unsigned badValue = 0x05;
constexpr unsigned badPassword = 0x06;
constexpr unsigned accessDenied = 0x07;
constexpr unsigned busy = 0x08;
constexpr unsigned badUser = 0x0A;
constexpr unsigned outOfMemory = 0x0B;
constexpr unsigned cancelled = 0x0C;
constexpr unsigned notConnected = 0x30;
constexpr unsigned openFiles = 0x31;
constexpr unsigned badNetName = 0x32;
constexpr unsigned badLocalName = 0x33;
constexpr unsigned alreadyConnected = 0x34;
} // namespace netResult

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
