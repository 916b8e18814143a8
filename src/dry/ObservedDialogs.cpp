#include "dry/ObservedDialogs.h"

#include "dialogs/MessageDialog.h"
#include "dry/MessageAnswers.h"

#include <memory>

namespace zemok::dry {

namespace {

std::string buttonList(unsigned style) {
    std::string list;
    for (const std::string& button : boxButtons(style))
        list += (list.empty() ? "" : "|") + button;
    return list;
}

// The texts a dialog's set-up put into its controls, by control id.
std::string dialogTexts(const sim::RecordedDialog& dialog) {
    std::string texts;
    for (const auto& item : dialog.texts)
        texts += " " + std::to_string(item.first) + "=" + quoted(item.second);
    return texts;
}

} // namespace

int ObservedDialogs::messageBox(WindowHandle owner, const std::string& text, const std::string& caption,
                                unsigned style) {
    // The result is dropped: the button returned to the program is the queue's choice, marked as
    // default when the scenario did not supply it.
    inner_.messageBox(owner, text, caption, style);
    AnswerQueue::Choice choice = answers_.answerBox(style);
    if (!choice.problem.empty()) recorder_.effect("scenario problem: " + choice.problem);
    recorder_.effect("box " + quoted(caption) + ": " + quoted(text) + " [" + buttonList(style) + "] answered " +
                     buttonName(choice.button) + (choice.fromScenario ? "" : " (default)"));
    return choice.button;
}

// The message dialog takes its answer as a user's actions while it is open; any other dialog
// (the About box) has its button pressed.
int ObservedDialogs::runModal(WindowHandle owner, const std::string& resourceName, DialogHandlers& handlers) {
    sim::SimProcess& process = recorder_.process;
    if (sim::SimDesktop::fold(resourceName) == sim::SimDesktop::fold(MessageDialog::resource)) {
        // The answer is taken once the dialog is open: a debugger stopped at the moment it opens
        // (the first of these actions) may still give an answer of its own. A dialog that ended
        // before it ran takes its answer off the queue all the same.
        struct Pending {
            bool open = true, taken = false;
            ScheduledAnswer answer;
        };
        auto pending = std::make_shared<Pending>();
        auto takeAnswer = [this, &process, pending] {
            if (!pending->open || pending->taken) return;
            pending->taken = true;
            pending->answer = scheduleMessageAnswer(process, answers_.take());
            if (!pending->answer.problem.empty()) recorder_.effect("scenario problem: " + pending->answer.problem);
        };
        std::uint64_t now = process.desktop().nowMs;
        process.desktop().schedule(now, [] {});
        process.desktop().schedule(now, takeAnswer);
        int result = inner_.runModal(owner, resourceName, handlers);
        if (!pending->taken) answers_.take();
        pending->open = false;
        recorder_.effect(describeMessageDialog(process.dialogs.back()) + " answered: " + pending->answer.description);
        return result;
    }
    std::string problem;
    std::optional<Answer> answer = answers_.takeButton(problem);
    if (!problem.empty()) recorder_.effect("scenario problem: " + problem);
    process.dialogButtons.clear();
    process.dialogButtons.push_back(answer && buttonId(answer->value) ? buttonId(answer->value) : 1);
    int result = inner_.runModal(owner, resourceName, handlers);
    recorder_.effect("dialog " + resourceName + dialogTexts(process.dialogs.back()) + " closed with " +
                     buttonName(result));
    return result;
}

} // namespace zemok::dry
