/*
 * Turns a scenario answer into keyboard or mouse events timed against the desktop's clock, and
 * afterwards puts the finished dialog into one line of text. Scheduling returns at once with a
 * description of what the user will do. The events take effect later, as simulated time passes, so
 * the outcome has to be read from the recorded dialog once it has ended. The two halves share no
 * state of their own.
 */
#include "dry/MessageAnswers.h"

#include "dialogs/ChoiceKeys.h"
#include "dialogs/MessageDialog.h"
#include "dry/IniText.h"
#include "dry/Transcript.h"
#include "engine/LoggedLine.h"
#include "platform/WinApiValues.h"
#include "platform/sim/SimKeyboard.h"

namespace zemok::dry {

namespace {

constexpr int idButton = MessageDialog::idButton, idList = MessageDialog::idList, idEdit = MessageDialog::idEdit,
              idCombo = MessageDialog::idCombo;
constexpr unsigned vkReturn = winapi::VK_RETURN, vkEscape = winapi::VK_ESCAPE;

ScheduledAnswer pressKey(sim::SimProcess& process, unsigned virtualKey, const std::string& name) {
    process.keyAt(process.desktop().nowMs + 1, virtualKey);
    return {"key " + name, ""};
}

// An unknown key name still presses Enter, so the dialog gets an answer, and the problem text
// carries the scenario line to the caller.
ScheduledAnswer scheduleKey(sim::SimProcess& process, const Answer& answer) {
    unsigned virtualKey = virtualKeyNamed(answer.value);
    if (virtualKey != 0) return pressKey(process, virtualKey, answer.value);
    ScheduledAnswer given = pressKey(process, vkReturn, "Enter");
    given.problem = "the answer on line " + std::to_string(answer.line) + " names the key " + quoted(answer.value) +
                    ", which the simulated keyboard does not have";
    return given;
}

// Null for a control that is absent or hidden, so callers describe just what the user could see.
// The pointer is into the dialog's own map and lasts no longer than its entry.
const sim::SimControl* shown(const sim::RecordedDialog& dialog, int id) {
    auto it = dialog.controls.find(id);
    return it != dialog.controls.end() && it->second.visible ? &it->second : nullptr;
}

} // namespace

unsigned virtualKeyNamed(const std::string& name) {
    // The two aliases match in exactly this spelling, because they are compared before case is
    // dropped.
    std::string wanted = lowerCase(name == "Escape" ? "Esc" : name == "Return" ? "Enter" : name);
    // Starts at 1 since 0 means "no such key"; if two codes share a name, the lower one wins.
    for (unsigned key = 1; key < 256; ++key) {
        std::intptr_t data = sim::keyDataOf(key);
        if (data != 0 && lowerCase(sim::keyNameOf(data)) == wanted) return key;
    }
    return 0;
}

ScheduledAnswer scheduleMessageAnswer(sim::SimProcess& process, const std::optional<Answer>& answer) {
    std::uint64_t soon = process.desktop().nowMs + 1;
    if (!answer) return pressKey(process, vkReturn, "Enter (no answer left)");
    switch (answer->kind) {
    case AnswerKind::wait: return {"nothing", ""};
    case AnswerKind::key: return scheduleKey(process, *answer);
    case AnswerKind::text:
        process.typeAt(soon, answer->value);
        // One millisecond after the text, so that Enter confirms what was typed: at clock 500 the
        // text is due at 501 and Enter at 502.
        process.keyAt(soon + 1, vkReturn);
        return {"typed " + quoted(answer->value), ""};
    case AnswerKind::button: break;
    }
    // Any other button name clicks the dialog's one button, whatever its caption says.
    if (lowerCase(answer->value) == "cancel") return pressKey(process, vkEscape, "Esc");
    process.clickAt(soon, idButton);
    return {"button " + quoted(answer->value), ""};
}

namespace {

// The value the field started with and, when the user changed it, the value it was left with.
std::string editDescription(const sim::RecordedDialog& dialog, const sim::SimControl& edit) {
    auto given = dialog.texts.find(idEdit);
    std::string start = given == dialog.texts.end() ? "" : given->second;
    // An empty password stays visible as empty; a non-empty one is masked.
    auto shown = [&](const std::string& value) {
        return quoted(edit.passwordChar && !value.empty() ? std::string(maskedSecret) : value);
    };
    std::string text = " [edit " + shown(start);
    // Compares the real values, so a changed password is reported even when both sides show the
    // same mask.
    if (edit.text != start) text += " became " + shown(edit.text);
    return text + "]";
}

} // namespace

std::string describeMessageDialog(const sim::RecordedDialog& dialog) {
    std::string text = "message " + quoted(dialog.caption) + ":";
    if (const sim::SimControl* list = shown(dialog, idList))
        for (std::size_t i = 0; i < list->lines.size(); ++i)
            text += (i == 0 ? " " : " | ") + quoted(list->lines[i]);
    if (const sim::SimControl* edit = shown(dialog, idEdit)) text += editDescription(dialog, *edit);
    if (const sim::SimControl* combo = shown(dialog, idCombo)) {
        text += " [choice";
        for (const std::string& entry : combo->lines)
            text += " " + quoted(shownChoiceEntry(entry));
        text += "]";
    }
    if (const sim::SimControl* button = shown(dialog, idButton)) text += " [" + printable(button->text) + "]";
    return text;
}

} // namespace zemok::dry
