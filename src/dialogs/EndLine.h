// The end line of a MESSAGE block: "." and the options that say what kind of dialog it is.
//   .[label][,seconds]      a plain message (button "OK", 20 seconds unless given)
//   .ASK name               a question for the variable `name`
//   .CHOICE items           a choice among keys; an item "#seconds" is the time-out
#pragma once

#include "base/ShortString.h"
#include "dialogs/MessageRequest.h"

#include <cstdint>

namespace zemok {

struct EndLine {
    MessageKind kind = MessageKind::plain;
    std::int32_t seconds = 20; // plain message and choice: 0 or less waits without a time limit
    ShortString buttonLabel;   // plain message
    ShortString askVariable;   // ask, upper case
    ShortString choiceKeys;    // choice, encoded
};

// `options` is the end line without its first character.
EndLine parseEndLine(const ShortString& options);

} // namespace zemok
