// The message dialog's two controls that handle their own input. The dialog's time-out wait
// runs inside its set-up, where the dialog manager's keyboard handling is not active, so these
// controls take their keys themselves.
#pragma once

#include "base/Interpreter.h"
#include "dialogs/MessageRequest.h"
#include "message_dialog.h"
#include "platform/ControlHandlers.h"

namespace zemok {

// The list of message lines: a text display that cannot be selected in, though it scrolls
// with its scroll bar. Enter ends a plain message's wait; keys, characters, clicks and the
// focus are all consumed.
class MessageListBox : public ControlHandlers {
  public:
    static constexpr int id = ZEMOK_MSGBOX_ID_LIST;
    explicit MessageListBox(Interpreter& interpreter) : interpreter_(interpreter) {}

    bool onKeyDown(DialogControls& controls, unsigned virtualKey, std::intptr_t keyData) override;
    bool onCharacter(DialogControls&) override { return true; }
    bool onMouseButton(DialogControls&) override { return true; }
    bool onSetFocus(DialogControls& controls) override;

  private:
    Interpreter& interpreter_;
};

// The drop-down list of a choice. A key chooses by its name and a pick by the entry's last
// character; the keyboard never operates the list itself.
class ChoiceComboBox : public ControlHandlers {
  public:
    static constexpr int id = ZEMOK_MSGBOX_ID_COMBO;
    ChoiceComboBox(Interpreter& interpreter, const MessageRequest& request)
        : interpreter_(interpreter), request_(request) {}

    bool onKeyDown(DialogControls& controls, unsigned virtualKey, std::intptr_t keyData) override;
    bool onCharacter(DialogControls&) override { return true; }
    bool onMouseButton(DialogControls&) override { return false; }
    bool onSetFocus(DialogControls&) override { return false; }
    // The drop-down list's selection changed.
    void onPick(DialogControls& controls);

  private:
    void choose(std::optional<std::int16_t> number);

    Interpreter& interpreter_;
    const MessageRequest& request_;
};

} // namespace zemok
