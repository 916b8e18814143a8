// The end line of a MESSAGE block: "." and the options that say what kind of dialog it is.
//   .[label][,seconds]      a plain message (button "OK", 20 seconds unless given)
//   .ASK name               a question for the variable `name`
//   .CHOICE items           a choice among keys; an item "#seconds" is the time-out
#pragma once

#include "base/ShortString.h"
#include "dialogs/MessageRequest.h"

#include <cstdint>
#include <string_view>

namespace zemok {

// The words that make a question or a choice; each needs a blank and more after it.
constexpr std::string_view askWord = "ASK", choiceWord = "CHOICE";

struct EndLine {
    MessageKind kind = MessageKind::plain;
    std::int32_t seconds = 20; // plain message and choice: 0 or less waits without a time limit
    ShortString buttonLabel;   // plain message
    ShortString askVariable;   // ask, upper case
    ShortString choiceItems;   // choice, as written
    ShortString choiceKeys;    // choice, encoded
    // What a reader of the script may not have meant, both plain messages:
    bool wordAlone = false;      // ASK or CHOICE with nothing after it: the button's label
    bool secondsIgnored = false; // the text after the label's comma is no number: it is the label
};

// `options` is the end line without its first character.
EndLine parseEndLine(const ShortString& options);

} // namespace zemok
