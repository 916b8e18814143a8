#include "dialogs/MessageDialog.h"

#include "base/MessageBoxes.h"
#include "dialogs/ChoiceKeys.h"
#include "dialogs/DialogGrowth.h"
#include "dialogs/UnattendedMessage.h"
#include "platform/WinApiValues.h"
#include "windows/PlaceDialog.h"
#include "windows/Waits.h"

namespace zemok {

namespace {

bool isKind(const InterpreterState& state, MessageKind kind) {
    return state.messageKind == static_cast<std::uint8_t>(kind);
}

} // namespace

void MessageDialog::show(Interpreter& interpreter, MessageRequest& request) {
    if (interpreter.state.unattended) {
        takeMessageUnattended(interpreter, request);
        return;
    }
    MessageDialog dialog(interpreter, request);
    interpreter.platform.dialogs.runModal(interpreter.mainWindow, resource, dialog);
}

void MessageDialog::onInit(DialogControls& controls) {
    InterpreterState& state = interpreter_.state;
    controls.subclassItem(idList, list_);
    controls.subclassItem(idCombo, combo_);
    fillList(controls);
    // Growth must come before arrangeQuestion: grownLayout puts the button on the edit field's
    // corner, which would undo its move beside the field.
    growWithText(controls);
    interpreter_.platform.windows.setWindowText(controls.window(), request_.messageTitle.str());
    // The controls of another kind are hidden before the dialog shows, so that it never appears
    // with them; the focus is given once it shows.
    if (isKind(state, MessageKind::ask)) arrangeQuestion(controls);
    if (isKind(state, MessageKind::choice)) arrangeChoice(controls);
    if (isKind(state, MessageKind::plain)) arrangePlainMessage(controls);
    placeDialog(interpreter_, controls.window());
    if (isKind(state, MessageKind::choice)) controls.focusItem(idCombo);
    if (isKind(state, MessageKind::plain)) controls.focusItem(idList);
    controls.clearListSelection(idList);
    checkListHoldsEveryLine(controls);
    // A question has no time-out, so the set-up returns here and leaves the dialog open for
    // typing.
    if (isKind(state, MessageKind::ask)) return;
    // The time-out runs here, with the dialog on screen; keys, picks and the button end it early.
    waitSeconds(interpreter_, state.messageValue);
    // Reached both when the time runs out and when the wait is aborted; the outcome is already in
    // errorLevel by then.
    controls.endDialog(0);
}

bool MessageDialog::onCommand(DialogControls& controls, int id, unsigned notification) {
    InterpreterState& state = interpreter_.state;
    if (id == idButton) {
        // The text is fetched while the edit field still exists. A cancelled question skips this,
        // so editText keeps its starting value and storeAnswer sets no variable.
        if (isKind(state, MessageKind::ask)) request_.editText = ShortString(controls.itemText(idEdit));
        state.waitAborted = true;
        return false; // the standard OK: the dialog ends
    }
    if (id == idCombo && notification == winapi::CBN_SELCHANGE) {
        combo_.onPick(controls);
        return true;
    }
    // Cancelled (Esc in a question, or closed from outside): a wait that runs ends with it.
    if (id == winapi::IDCANCEL) state.waitAborted = true;
    return false;
}

void MessageDialog::fillList(DialogControls& controls) {
    const LineList* lines = interpreter_.state.messageLines.get();
    for (std::size_t i = 0; lines && i < lines->count(); ++i)
        controls.addListLine(idList, lines->at(i));
}

void MessageDialog::growWithText(DialogControls& controls) {
    InterpreterState& state = interpreter_.state;
    WindowSystem& windows = interpreter_.platform.windows;
    GrowthInput in;
    in.limits =
        dialogLimits(windows.systemMetric(winapi::SM_CXFULLSCREEN), windows.systemMetric(winapi::SM_CYFULLSCREEN),
                     state.mainWindowPosSet, state.mainWindowX, state.mainWindowY);
    // The list gets its font before the text is measured in that same font, so the extent matches
    // what the list draws.
    controls.setItemFont(idList, state.dialogFont);
    Extent text = controls.tabbedTextExtent(idList, state.dialogFont, request_.widestLine.str());
    Extent client = controls.itemClientSize(idList);
    in.textWidth = text.width;
    in.lineHeight = text.height;
    in.listClientWidth = client.width;
    in.listClientHeight = client.height;
    in.lineCount = state.messageLineCount;
    Growth growth = dialogGrowth(in);
    if (growth.dW == 0 && growth.dH == 0) return;
    // All rectangles are read before anything moves, since grownLayout derives the new places from
    // the old ones.
    DialogLayout layout{windows.windowRect(controls.window()), controls.itemRect(idList), controls.itemRect(idEdit),
                        controls.itemRect(idButton), controls.itemRect(idCombo)};
    DialogLayout grown = grownLayout(layout, growth);
    controls.moveDialog(grown.dialog);
    controls.setItemRect(idList, grown.list);
    // These three keep their size and take only a new corner; the list alone is resized.
    controls.moveItem(idEdit, grown.edit.left, grown.edit.top);
    controls.moveItem(idCombo, grown.combo.left, grown.combo.top);
    controls.moveItem(idButton, grown.button.left, grown.button.top);
}

void MessageDialog::arrangeQuestion(DialogControls& controls) {
    controls.showItem(idCombo, false);
    // A button from 10 to 310 beside a field with a client width of 200 ends up from 215 to 310.
    controls.setItemRect(idButton,
                         buttonBesideEdit(controls.itemRect(idButton), controls.itemClientSize(idEdit).width));
    // parseEndLine has put the name in upper case, so this matches however the script wrote it.
    if (request_.askVariable == "$PASSWORD") controls.setPasswordChar(idEdit, '*');
    controls.setItemText(idEdit, request_.editText.str());
}

void MessageDialog::arrangeChoice(DialogControls& controls) {
    controls.showItem(idEdit, false);
    controls.showItem(idButton, false);
    for (const std::string& entry : choiceEntries(request_.choiceKeys, request_.labels))
        controls.addComboEntry(idCombo, entry);
    // Set before the wait starts, so that a key or pick can overwrite it with the item's number.
    // Choosing the first item also gives 1, the same as a time-out.
    interpreter_.state.errorLevel = 1; // what a time-out leaves
}

void MessageDialog::arrangePlainMessage(DialogControls& controls) {
    controls.setItemText(idButton, request_.buttonLabel.str());
    controls.showItem(idEdit, false);
    controls.showItem(idCombo, false);
}

// The list may take fewer lines than the message has; said once, unless the message list was
// already full (MESSAGE has said so then).
void MessageDialog::checkListHoldsEveryLine(DialogControls& controls) {
    InterpreterState& state = interpreter_.state;
    if (controls.listCount(idList) < state.messageLineCount && state.capacityOk)
        showMessageBox(interpreter_, controls.window(), "File too long - truncated", "MESSAGE",
                       winapi::MB_OK | winapi::MB_ICONEXCLAMATION);
}

} // namespace zemok
