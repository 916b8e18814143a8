/*
 * Hands out answers from the front of one queue that message boxes and dialogs share. An answer is
 * taken off before it is checked, so one that does not fit is used up and the next box gets the
 * one after it.
 */
#include "dry/AnswerQueue.h"

#include "dry/IniText.h"
#include "dry/Transcript.h"

#include <algorithm>

namespace zemok::dry {

namespace {

std::string where(const Answer& answer) { return "the answer on line " + std::to_string(answer.line); }

} // namespace

AnswerQueue::Choice AnswerQueue::answerBox(unsigned style) {
    std::vector<std::string> buttons = boxButtons(style);
    // Bits 8 to 11 of the style give the default button, counted from 0: 0x100 means index 1. The
    // cap keeps 0x300 on a two-button box at index 1.
    std::size_t defaultIndex = std::min<std::size_t>((style >> 8) & 0x0Fu, buttons.size() - 1);
    Choice choice{buttonId(buttons[defaultIndex]), "", false};
    if (answers_.empty()) return choice;
    Answer answer = answers_.front();
    answers_.pop_front();
    if (answer.kind != AnswerKind::button) {
        choice.problem = where(answer) + " is not a button, but this box has only buttons";
        return choice;
    }
    for (const std::string& button : buttons)
        if (buttonId(button) == buttonId(answer.value)) return {buttonId(button), "", true};
    choice.problem = where(answer) + " names " + quoted(answer.value) + ", which this box does not have";
    return choice;
}

// An empty result with an empty problem means the queue ran out; with a problem, the answer was of
// another kind.
std::optional<Answer> AnswerQueue::takeButton(std::string& problem) {
    problem.clear();
    if (answers_.empty()) return std::nullopt;
    Answer answer = answers_.front();
    answers_.pop_front();
    if (answer.kind == AnswerKind::button) return answer;
    problem = where(answer) + " is not a button, but this dialog takes one";
    return std::nullopt;
}

void AnswerQueue::replaceNext(const Answer& answer) {
    if (answers_.empty())
        answers_.push_back(answer);
    else
        answers_.front() = answer;
}

std::optional<Answer> AnswerQueue::take() {
    if (answers_.empty()) return std::nullopt;
    Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

} // namespace zemok::dry
