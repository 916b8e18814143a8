// Message boxes and dialogs as a dry run shows them: each is written into the transcript with
// its texts and the answer the scenario gave it.
#pragma once

#include "dry/AnswerQueue.h"
#include "dry/Recorder.h"

namespace zemok::dry {

class ObservedDialogs : public Dialogs {
  public:
    ObservedDialogs(Recorder& recorder, AnswerQueue& answers)
        : recorder_(recorder), inner_(recorder.process.platform().dialogs), answers_(answers) {}

    int messageBox(WindowHandle owner, const std::string& text, const std::string& caption, unsigned style) override;
    int runModal(WindowHandle owner, const std::string& resourceName, DialogHandlers& handlers) override;

  private:
    Recorder& recorder_;
    Dialogs& inner_;
    AnswerQueue& answers_;
};

} // namespace zemok::dry
