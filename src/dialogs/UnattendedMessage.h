// A MESSAGE in an unattended run (/Q): the dialog is not shown; the message takes at once what
// nobody answering would give it, and the log gets its caption, its lines and that answer.
#pragma once

#include "base/Interpreter.h"
#include "dialogs/MessageRequest.h"

namespace zemok {

// A plain message gives its button, a question keeps the text its field would start with, a
// choice gives 1, as its time-out does (also a choice that has none).
void takeMessageUnattended(Interpreter& interpreter, MessageRequest& request);

} // namespace zemok
