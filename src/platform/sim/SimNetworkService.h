// The network services of a simulated program, on its desktop's shares and connections
// (SimNetwork).
#pragma once

#include "platform/Network.h"
#include "platform/sim/SimDesktop.h"

namespace zemok::sim {

class SimNetworkService : public Network {
  public:
    explicit SimNetworkService(SimDesktop& desktop) : desktop_(desktop) {}
    unsigned addConnection(const std::string& remote, const std::string& password, const std::string& local) override;
    unsigned cancelConnection(const std::string& local, bool force) override;
    unsigned getConnection(const std::string& local, std::string& remote) override;

  private:
    SimDesktop& desktop_;
};

} // namespace zemok::sim
