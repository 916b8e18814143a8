// The spooler and sound services of a simulated program, on its desktop's spooler (SimSpooler)
// and sound log.
#pragma once

#include "platform/Sound.h"
#include "platform/Spooler.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimProcessState.h"

namespace zemok::sim {

class SimSpoolerService : public Spooler {
  public:
    SimSpoolerService(SimDesktop& desktop, SimProcessState& state) : desktop_(desktop), state_(state) {}
    void startSpooler() override {}
    void refreshPrinters() override;
    SpoolJob spoolFile(const std::string& printer, const std::string& title, const std::string& file) override;
    SpoolJobState jobState(SpoolJob job) override;
    void releaseJob(SpoolJob job) override;

  private:
    SimDesktop& desktop_;
    SimProcessState& state_;
};

class SimSound : public Sound {
  public:
    explicit SimSound(SimDesktop& desktop) : desktop_(desktop) {}
    void playAsync(const std::string& file) override;

  private:
    SimDesktop& desktop_;
};

} // namespace zemok::sim
