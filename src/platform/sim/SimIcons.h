// The icons of a simulated program (SimIcons.cpp).
#pragma once

#include "platform/Icons.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimProcessState.h"

#include <set>

namespace zemok::sim {

class SimIcons : public Icons {
  public:
    // Only references are kept, so the desktop and the process state must outlive this object.
    SimIcons(SimDesktop& desktop, SimProcessState& state) : desktop_(desktop), state_(state) {}
    IconHandle loadProgramIcon(const std::string& name) override;
    IconHandle loadStockIcon(int id) override;
    IconHandle extractIcon(const std::string& file, int index) override;
    void destroyIcon(IconHandle icon) override;
    void setWindowIcon(WindowHandle window, IconHandle icon) override;
    // The id is added to the base, so id 5 gives 0x4005.
    static IconHandle stockIconHandle(int id) { return 0x4000u + static_cast<IconHandle>(id); }
    static constexpr IconHandle programIconHandle = 0x4800; // the icon resource MAIN

  private:
    SimDesktop& desktop_;
    SimProcessState& state_;
    // Raised before each use, so the first extracted icon gets 0x5001 and no handle is given out
    // twice.
    IconHandle nextIcon_ = 0x5000;
    // destroyIcon reads it just to word the violation it records.
    std::set<IconHandle> sharedIcons_; // every shared icon handed out
};

} // namespace zemok::sim
