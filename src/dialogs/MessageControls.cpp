/*
 * Turns keys and picks in the dialog's list and combo box into an end of the running wait. Both
 * controls signal through state.waitAborted, and a choice also leaves its number in
 * state.errorLevel.
 */
#include "dialogs/MessageControls.h"

#include "dialogs/ChoiceKeys.h"
#include "platform/WinApiValues.h"

namespace zemok {

namespace {
// A special entry is 24 characters of label plus its letter, and choiceForEntry needs that last
// letter.
constexpr std::size_t longestEntry = 25;
}

bool MessageListBox::onKeyDown(DialogControls& controls, unsigned virtualKey, std::intptr_t) {
    if (virtualKey == winapi::VK_RETURN)
        interpreter_.state.waitAborted = true;
    else
        controls.clearListSelection(id);
    return true;
}

bool MessageListBox::onSetFocus(DialogControls& controls) {
    controls.hideCaret(id);
    return true;
}

bool ChoiceComboBox::onKeyDown(DialogControls&, unsigned virtualKey, std::intptr_t keyData) {
    std::string name = interpreter_.platform.keyboard.keyName(keyData);
    choose(choiceForKey(request_.choiceKeys, virtualKey, name));
    return true;
}

void ChoiceComboBox::onPick(DialogControls& controls) {
    choose(choiceForEntry(request_.choiceKeys, controls.comboSelection(id, longestEntry)));
}

// Without a number nothing changes and the wait goes on.
void ChoiceComboBox::choose(std::optional<std::int16_t> number) {
    if (!number) return;
    interpreter_.state.errorLevel = *number;
    interpreter_.state.waitAborted = true;
}

} // namespace zemok
