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
    if (std::optional<std::int32_t> number = parseNumber(options)) {
        end.seconds = static_cast<std::int16_t>(static_cast<std::uint16_t>(*number));
    } else {
        end.secondsIgnored = comma != ShortString::npos && comma > 0;
        end.buttonLabel = options;
    }
}

// "ASK " and the rest, or "CHOICE " and the rest: the rest, its leading blanks removed.
std::optional<ShortString> afterWord(const ShortString& options, const ShortString& upper, std::string_view word) {
    if (!upper.startsWith(word) || upper.size() <= word.size() || upper[word.size()] != ' ') return std::nullopt;
    return trimLeftChar(options.substr(word.size() + 1), ' ');
}

} // namespace

EndLine parseEndLine(const ShortString& rawOptions) {
    ShortString options = trimRightChar(trimLeftChar(rawOptions, ' '), ' ');
    ShortString upper = upperCase(options);
    EndLine end;
    if (std::optional<ShortString> variable = afterWord(options, upper, askWord)) {
        end.kind = MessageKind::ask;
        end.askVariable = upperCase(*variable);
    } else if (std::optional<ShortString> written = afterWord(options, upper, choiceWord)) {
        end.kind = MessageKind::choice;
        end.choiceItems = *written;
        ChoiceItems items = encodeChoiceItems(*written);
        end.choiceKeys = items.keys;
        end.seconds = items.seconds;
    } else {
        end.kind = MessageKind::plain;
        end.wordAlone = upper.view() == askWord || upper.view() == choiceWord;
        readPlainOptions(options, end);
    }
    return end;
}

} // namespace zemok
