// MessageDialog: the modal dialog of MESSAGE. It shows the message lines in a list that grows
// with the text and, by the kind of message, a button (plain message), an edit field with a
// button (question) or a drop-down list of keys (choice). A plain message and a choice wait
// for their time-out inside the set-up, with the dialog on screen; a question runs as an
// ordinary modal dialog. Results: the request's editText (question) and errorLevel (choice).
#pragma once

#include "base/Interpreter.h"
#include "dialogs/MessageControls.h"
#include "dialogs/MessageRequest.h"

namespace zemok {

class MessageDialog : public DialogHandlers {
  public:
    // The controls of its template (message_dialog.h).
    static constexpr int idButton = ZEMOK_MSGBOX_ID_BUTTON, idList = MessageListBox::id, idEdit = ZEMOK_MSGBOX_ID_EDIT,
                         idCombo = ChoiceComboBox::id;

    MessageDialog(Interpreter& interpreter, MessageRequest& request)
        : interpreter_(interpreter), request_(request), list_(interpreter), combo_(interpreter, request) {}

    void onInit(DialogControls& controls) override;
    bool onCommand(DialogControls& controls, int id, unsigned notification) override;

    // Runs the dialog modally, owned by the main window, on the lines of state.messageLines.
    static void show(Interpreter& interpreter, MessageRequest& request);

  private:
    void fillList(DialogControls& controls);
    void growWithText(DialogControls& controls);
    void arrangeQuestion(DialogControls& controls);
    void arrangeChoice(DialogControls& controls);
    void arrangePlainMessage(DialogControls& controls);
    void checkListHoldsEveryLine(DialogControls& controls);

    Interpreter& interpreter_;
    MessageRequest& request_;
    MessageListBox list_;
    ChoiceComboBox combo_;
};

} // namespace zemok
