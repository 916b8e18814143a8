// The spooler and the sound service as a dry run watches them: jobs handed to a printer (and
// when they leave its queue), jobs refused, sounds played.
#pragma once

#include "dry/Recorder.h"

#include <set>

namespace zemok::dry {

class ObservedSpooler : public Spooler {
  public:
    explicit ObservedSpooler(Recorder& recorder) : recorder_(recorder), inner_(recorder.process.platform().spooler) {}
    void startSpooler() override { inner_.startSpooler(); }
    void refreshPrinters() override { inner_.refreshPrinters(); }
    SpoolJob spoolFile(const std::string& printer, const std::string& title, const std::string& file) override;
    SpoolJobState jobState(SpoolJob job) override;
    void releaseJob(SpoolJob job) override { inner_.releaseJob(job); }

  private:
    Recorder& recorder_;
    Spooler& inner_;
    std::set<SpoolJob> queued_; // handed over and not yet seen to leave
};

class ObservedSound : public Sound {
  public:
    explicit ObservedSound(Recorder& recorder) : recorder_(recorder), inner_(recorder.process.platform().sound) {}
    void playAsync(const std::string& file) override;

  private:
    Recorder& recorder_;
    Sound& inner_;
};

} // namespace zemok::dry
