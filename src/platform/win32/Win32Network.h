// Win32 backend: the network services through WNet, with Win32 results mapped to the network
// result codes the interpreter tests.
#pragma once

#include "platform/Network.h"

namespace zemok::win32 {

class Win32Network : public Network {
  public:
    unsigned addConnection(const std::string& remote, const std::string& password, const std::string& local) override;
    unsigned cancelConnection(const std::string& local, bool force) override;
    unsigned getConnection(const std::string& local, std::string& remote) override;
};

} // namespace zemok::win32
