// MessageRequest: the texts MESSAGE hands to the message dialog and the answer it gets back.
#pragma once

#include "base/ShortString.h"

#include <cstdint>

namespace zemok {

enum class MessageKind : std::uint8_t { ask = 1, choice = 2, plain = 3 };

// The labels of the four special choice items: each at most 20 characters.
struct ChoiceLabels {
    ShortString esc, enter, space, other; // "$C", "$E", "$S", "$A"
};

struct MessageRequest {
    ShortString messageTitle; // the dialog's caption
    ShortString widestLine;   // the message line with the most characters; the first among equals
    ShortString askVariable;  // ask: the variable asked for, upper case
    ShortString editText;     // ask: the text the edit field starts with; afterwards the answer
    ShortString buttonLabel;  // plain message: the button's caption
    ShortString choiceKeys;   // choice: the encoded item list (see ChoiceKeys.h)
    ChoiceLabels labels;
};

} // namespace zemok
