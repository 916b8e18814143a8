// Programs and documents started, the network and the clock as a dry run watches them: programs started
// (with their command line and show mode) and seen to end, restarts asked for, connections
// made and cancelled (passwords never shown), the date and time set.
#pragma once

#include "dry/DesktopWatch.h"
#include "dry/Recorder.h"
#include "platform/Programs.h"

#include <map>

namespace zemok::dry {

class ObservedPrograms : public Programs {
  public:
    ObservedPrograms(Recorder& recorder, DesktopWatch& watch)
        : recorder_(recorder), inner_(recorder.process.platform().programs), watch_(watch) {}
    ProgramStart startProgram(WindowHandle owner, const std::string& file, const std::string& parameters,
                              const std::string& directory, int showCommand) override;
    bool hasEnded(ProcessHandle process) override { return inner_.hasEnded(process); }
    void releaseProcess(ProcessHandle process) override { inner_.releaseProcess(process); }
    int shellExecute(WindowHandle owner, const std::string& operation, const std::string& file,
                     const std::string& parameters, const std::string& directory, int showCommand) override;
    bool restartWith(const std::string& program, const std::string& parameters) override;

  private:
    Recorder& recorder_;
    Programs& inner_;
    DesktopWatch& watch_;
};

class ObservedNetwork : public Network {
  public:
    explicit ObservedNetwork(Recorder& recorder) : recorder_(recorder), inner_(recorder.process.platform().network) {}
    unsigned addConnection(const std::string& remote, const std::string& password, const std::string& local) override;
    unsigned cancelConnection(const std::string& local, bool force) override;
    unsigned getConnection(const std::string& local, std::string& remote) override {
        return inner_.getConnection(local, remote);
    }

  private:
    Recorder& recorder_;
    Network& inner_;
};

class ObservedClock : public Clock {
  public:
    explicit ObservedClock(Recorder& recorder) : recorder_(recorder), inner_(recorder.process.clock()) {}
    DateTime now() override { return inner_.now(); }
    bool setDate(int year, int month, int day) override;
    bool setTime(int hour, int minute, int second, int hundredths) override;
    std::uint32_t tickCount() override { return inner_.tickCount(); }

  private:
    Recorder& recorder_;
    sim::SimClock& inner_; // the run loop reads the tick count on every line: called directly
};

} // namespace zemok::dry
