/*
 * Answers a message without showing it. The answer is worked out first, which for a choice also
 * sets the error level to 1, and is then logged with the caption and the joined lines.
 */
#include "dialogs/UnattendedMessage.h"

#include "base/MessageBoxes.h"

namespace zemok {

namespace {

std::string messageText(const InterpreterState& state) {
    std::string text;
    const LineList* lines = state.messageLines.get();
    // No line list gives an empty text.
    for (std::size_t i = 0; lines && i < lines->count(); ++i)
        text += (i ? "\n" : "") + std::string(lines->at(i));
    return text;
}

std::string answerOf(Interpreter& interpreter, MessageRequest& request) {
    switch (static_cast<MessageKind>(interpreter.state.messageKind)) {
    case MessageKind::ask:
        // Only the logged text is masked; the request keeps its edit text.
        if (request.askVariable == "$PASSWORD") return "answer ***";
        return "answer \"" + request.editText.str() + "\"";
    case MessageKind::choice: interpreter.state.errorLevel = 1; return "choice 1 (the first item)";
    default: return "button " + request.buttonLabel.str();
    }
}

} // namespace

void takeMessageUnattended(Interpreter& interpreter, MessageRequest& request) {
    std::string answer = answerOf(interpreter, request);
    logTakenBox(interpreter, request.messageTitle.str(), messageText(interpreter.state), answer);
}

} // namespace zemok
