// Log files of a simulated program, appended to its desktop's files.
#pragma once

#include "platform/LogFiles.h"
#include "platform/sim/SimDesktop.h"

namespace zemok::sim {

class SimLogFiles : public LogFiles {
  public:
    explicit SimLogFiles(SimDesktop& desktop) : desktop_(desktop) {}
    std::unique_ptr<AppendFile> openForAppend(const std::string& name) override;

  private:
    SimDesktop& desktop_;
};

} // namespace zemok::sim
