// The message loop as a dry run drives it: after every wait the desktop watch looks for
// windows, programs and globals that changed.
#pragma once

#include "dry/DesktopWatch.h"
#include "dry/Recorder.h"

namespace zemok::dry {

class ObservedMessages : public MessageLoop {
  public:
    ObservedMessages(Recorder& recorder, DesktopWatch& watch)
        : recorder_(recorder), inner_(recorder.process.platform().messages), watch_(watch) {}
    std::optional<int> pumpMessages() override { return inner_.pumpMessages(); }
    void waitMessage() override {
        inner_.waitMessage();
        watch_.look();
    }
    unsigned setWakeTimer(unsigned milliseconds) override { return inner_.setWakeTimer(milliseconds); }
    void killTimer(unsigned id) override { inner_.killTimer(id); }
    void exitProgram(int exitCode) override;

  private:
    Recorder& recorder_;
    MessageLoop& inner_;
    DesktopWatch& watch_;
};

} // namespace zemok::dry
