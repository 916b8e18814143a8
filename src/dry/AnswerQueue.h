// The user's answers from the scenario, handed out in order to the boxes and dialogs the
// script shows. A box without an answer left is closed with its default button, as a user in a
// hurry would; an answer that does not fit the box is reported and the default taken instead.
#pragma once

#include "dry/Scenario.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zemok::dry {

// The buttons of a message box style, in order, as "OK", "Cancel" ...
std::vector<std::string> boxButtons(unsigned style);
// IDOK 1, IDCANCEL 2, IDABORT 3, IDRETRY 4, IDIGNORE 5, IDYES 6, IDNO 7; 0 for another name.
int buttonId(const std::string& name);
std::string buttonName(int id);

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
