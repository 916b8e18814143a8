// The user's answers from the scenario, handed out in order to the boxes and dialogs the
// script shows. A box without an answer left is closed with its default button, as a user in a
// hurry would; an answer that does not fit the box is reported and the default taken instead.
#pragma once

#include "base/BoxButtons.h"
#include "dry/Scenario.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zemok::dry {

class AnswerQueue {
  public:
    explicit AnswerQueue(const std::vector<Answer>& answers) : answers_(answers.begin(), answers.end()) {}

    struct Choice {
        int button = 0;
        std::string problem; // why the scenario's answer was not taken ("" when it was, or none was given)
        bool fromScenario = false;
    };
    // The button that answers a message box of this style.
    Choice answerBox(unsigned style);
    // The next answer when it is a button (for a dialog); nothing when none is left.
    std::optional<Answer> takeButton(std::string& problem);
    std::optional<Answer> take();
    // The user's own answer, in place of the next one (added when none is left).
    void replaceNext(const Answer& answer);

    std::size_t left() const { return answers_.size(); }
    const std::deque<Answer>& remaining() const { return answers_; }

  private:
    std::deque<Answer> answers_;
};

} // namespace zemok::dry
