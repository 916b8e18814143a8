// The message loop as a dry run drives it: after every wait the desktop watch looks for
// windows and globals that changed, and once the virtual clock passes the run's time limit the
// program's icon is closed, as a user who has waited long enough would close it.
#pragma once

#include "dry/DesktopWatch.h"
#include "dry/Recorder.h"

namespace zemok::dry {

class ObservedMessages : public MessageLoop {
  public:
    ObservedMessages(Recorder& recorder, DesktopWatch& watch, std::uint64_t timeLimitMs)
        : recorder_(recorder), inner_(recorder.process), watch_(watch), timeLimitMs_(timeLimitMs) {}
    std::optional<int> pumpMessages() override { return inner_.pumpMessages(); }
    void waitMessage() override;
    unsigned setWakeTimer(unsigned milliseconds) override { return inner_.setWakeTimer(milliseconds); }
    void killTimer(unsigned id) override { inner_.killTimer(id); }
    void exitProgram(int exitCode) override;

    bool timeLimitReached() const { return stopped_; }

  private:
    Recorder& recorder_;
    MessageLoop& inner_;
    DesktopWatch& watch_;
    std::uint64_t timeLimitMs_;
    bool stopped_ = false;
};

} // namespace zemok::dry
