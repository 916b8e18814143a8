/*
 * Turns the options of an end line into an EndLine. The first word picks the kind, and whatever is
 * neither a question nor a choice is read as label and time-out.
 */
#include "dialogs/EndLine.h"

#include "base/NumberSyntax.h"
#include "base/TextOps.h"
#include "dialogs/ChoiceKeys.h"

namespace zemok {

namespace {

// [label][,seconds]: the text before the first comma is the label; what follows is the time-out
// when it is a number, else the label after all.
void readPlainOptions(ShortString options, EndLine& end) {
    options = trimRightChar(trimLeftChar(options, ','), ',');
    end.buttonLabel = "OK";
    end.seconds = 20;
    if (options.empty()) return;
    std::size_t comma = options.find(',');
    if (comma != ShortString::npos && comma > 0) {
        end.buttonLabel = options.substr(0, comma);
        options.erase(0, comma + 1);
    }
    // "Stop,30" gives both values, while "Stop" alone fails as a number and becomes the label.
    // Only the low 16 bits count, so 40000 becomes -25536, a wait without limit.
    if (std::optional<std::int32_t> number = parseNumber(options))
        end.seconds = static_cast<std::int16_t>(static_cast<std::uint16_t>(*number));
    else
        end.buttonLabel = options;
}

} // namespace

EndLine parseEndLine(const ShortString& rawOptions) {
    ShortString options = trimRightChar(trimLeftChar(rawOptions, ' '), ' ');
    ShortString upper = upperCase(options);
    EndLine end;
    // The blank is part of the match and trailing blanks are already gone, so a bare "ASK" is a
    // plain message with that label.
    if (upper.startsWith("ASK ")) {
        end.kind = MessageKind::ask;
        end.askVariable = upperCase(trimLeftChar(options.substr(4), ' '));
    } else if (upper.startsWith("CHOICE ")) {
        end.kind = MessageKind::choice;
        ChoiceItems items = encodeChoiceItems(trimLeftChar(options.substr(7), ' '));
        end.choiceKeys = items.keys;
        end.seconds = items.seconds;
    } else {
        end.kind = MessageKind::plain;
        readPlainOptions(options, end);
    }
    return end;
}

} // namespace zemok
