#include "dialogs/MessageCommand.h"

#include "base/RunEnd.h"
#include "base/TextOps.h"
#include "dialogs/ChoiceKeys.h"
#include "dialogs/EndLine.h"
#include "dialogs/MessageBlock.h"
#include "dialogs/MessageDialog.h"
#include "variables/Expansion.h"
#include "variables/SetVariable.h"

namespace zemok {

namespace {

constexpr std::size_t messageListCapacity = 10;
constexpr std::size_t shortestLabel = 8;

struct SpecialItem {
    char letter;
    ShortString ChoiceLabels::*label;
    const char* variable;
    const char* keyName;
};

constexpr SpecialItem specialItems[] = {
    {'C', &ChoiceLabels::esc, "$C_KEY", "Esc"},
    {'E', &ChoiceLabels::enter, "$E_KEY", "Enter"},
    {'S', &ChoiceLabels::space, "$S_KEY", "Space"},
    {'A', &ChoiceLabels::other, "$A_KEY", "Other"},
};

// The label of each special item the list has: the variable's first 8 characters, or "- " and
// the key's name when the variable is empty.
void readChoiceLabels(Interpreter& interpreter, MessageRequest& request) {
    for (const SpecialItem& item : specialItems) {
        if (!hasSpecialItem(request.choiceKeys, item.letter)) continue;
        ShortString label = evaluateName(interpreter, item.variable).substr(0, shortestLabel);
        request.labels.*item.label = label.empty() ? ShortString("- ") + item.keyName : label;
    }
}

// Sets the kind, the time-out and the request's texts from the end line; a question's variable
// value before the dialog is the edit field's start and what the answer is compared with.
void applyEndLine(Interpreter& interpreter, const ShortString& endLine, MessageRequest& request) {
    InterpreterState& state = interpreter.state;
    EndLine end = parseEndLine(endLine.substr(1));
    state.messageKind = static_cast<std::uint8_t>(end.kind);
    if (end.kind == MessageKind::ask) {
        request.askVariable = end.askVariable;
        request.editText = evaluateName(interpreter, request.askVariable.str());
        return;
    }
    state.messageValue = end.seconds;
    if (end.kind == MessageKind::plain) request.buttonLabel = end.buttonLabel;
    if (end.kind == MessageKind::choice) {
        request.choiceKeys = end.choiceKeys;
        readChoiceLabels(interpreter, request);
    }
}

void storeAnswer(Interpreter& interpreter, const MessageRequest& request, const ShortString& before) {
    if (request.editText != before) setVariable(interpreter, request.askVariable.str(), request.editText.str());
    if (trimLeftChar(request.editText, ' ').empty()) interpreter.state.errorLevel = 2;
}

} // namespace

// MESSAGE [caption], the block, and an end line: . [label][,seconds] | .ASK name | .CHOICE items
Flow runMessage(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    InterpreterState& state = interpreter.state;
    state.errorLevel = 0;
    state.capacityOk = true;
    MessageRequest request;
    request.widestLine = " ";
    request.messageTitle = ctx.line.firstBlank == 0 ? ShortString("MESSAGE") : ctx.line.argument;
    state.messageLines = std::make_unique<LineList>(messageListCapacity, state.capacityOk);
    ShortString endLine;
    BlockEnd end = readMessageBlock(interpreter, ctx.source, request, endLine);
    if (end != BlockEnd::endLine) {
        state.messageLines.reset();
        if (end == BlockEnd::readFailed)
            decideRunEnd(interpreter, "script read failed", exitcode::readFailed);
        else
            decideRunEnd(interpreter, "MESSAGE block not closed", exitcode::messageNotClosed);
        return Flow::EndRun; // nothing is shown
    }
    applyEndLine(interpreter, endLine, request);
    const ShortString valueBefore = request.editText;
    state.messageLineCount = static_cast<std::uint16_t>(state.messageLines->count());
    MessageDialog::show(interpreter, request);
    state.messageLines.reset();
    if (state.messageKind == static_cast<std::uint8_t>(MessageKind::ask))
        storeAnswer(interpreter, request, valueBefore);
    return Flow::Next;
}

} // namespace zemok
