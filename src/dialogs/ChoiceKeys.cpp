#include "dialogs/ChoiceKeys.h"

#include "base/NumberSyntax.h"
#include "base/TextOps.h"

namespace zemok {

namespace {

constexpr unsigned keyEnter = 13, keyEsc = 27, keySpace = 32;
constexpr std::size_t labelWidth = 24, keyWidth = 3, longestEntry = 25;

// The "#seconds" item leaves the list: its digits up to the next comma are the time-out and
// that comma goes too, so an item of its own disappears whole.
std::int32_t takeTimeout(std::string& list) {
    std::size_t hash = list.find('#');
    if (hash == std::string::npos) return 0;
    list.erase(hash, 1);
    std::size_t comma = list.find(',', hash);
    if (comma == std::string::npos) comma = list.size();
    std::string digits = list.substr(hash, comma - hash);
    list.erase(hash, comma - hash + 1);
    return parseNumber(digits).value_or(0);
}

// An item's number is the one character after its text; anything but a digit reads as 0.
std::int16_t numberAfter(const ShortString& keys, std::size_t at) {
    if (at >= keys.size() || keys[at] < '0' || keys[at] > '9') return 0;
    return static_cast<std::int16_t>(keys[at] - '0');
}

// The number that follows the first occurrence of `token`, if the token occurs at all.
std::optional<std::int16_t> numberAfterToken(const ShortString& keys, const std::string& token) {
    std::size_t at = keys.find(token);
    if (at == ShortString::npos) return std::nullopt;
    return numberAfter(keys, at + token.size());
}

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

bool isSpecialLetter(char letter) {
    for (std::string_view item : specialChoiceItems)
        if (item[1] == letter) return true;
    return false;
}

ChoiceItem::Kind kindOfItem(std::string item) {
    if (!item.empty() && item[0] == choiceTimeoutMark) return ChoiceItem::timeout;
    if (item.find(choiceTimeoutMark) != std::string::npos) return ChoiceItem::joined;
    // A "-" after a key hides it; a lone "-" is the key "-" itself.
    if (item.size() > 1 && item.back() == choiceHiddenMark) item.pop_back();
    if (item.size() == 1) return ChoiceItem::key;
    ShortString upper = upperCase(item);
    return upper.size() == 2 && upper[0] == '$' && isSpecialLetter(upper[1]) ? ChoiceItem::key : ChoiceItem::notAKey;
}

const ShortString* labelOf(char letter, const ChoiceLabels& labels) {
    switch (letter) {
    case 'E': return &labels.enter;
    case 'S': return &labels.space;
    case 'A': return &labels.other;
    case 'C': return &labels.esc;
    default: return nullptr;
    }
}

} // namespace

// Each comma writes the number of the item it ends (the first one writes 0); a "-" just before
// it moves behind the number, unless it is an item of its own.
ChoiceItems encodeChoiceItems(const ShortString& items) {
    std::string list = "," + items.str() + ",";
    ChoiceItems result;
    result.seconds = takeTimeout(list);
    std::string keys;
    int number = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == ',') {
            std::string written = formatNumber(number++);
            if (i >= 2 && list[i - 1] == '-' && list[i - 2] != ',') {
                keys.pop_back();
                written += '-';
            }
            keys = ShortString(keys + written).str();
        }
        if (keys.size() < ShortString::maxLength) keys += upperChar(list[i]);
    }
    result.keys = ShortString(keys);
    return result;
}

std::vector<ChoiceItem> splitChoiceItems(const std::string& items) {
    std::vector<ChoiceItem> list;
    std::size_t from = 0;
    for (;;) {
        std::size_t comma = items.find(choiceSeparator, from);
        ChoiceItem item;
        item.text = items.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        item.kind = kindOfItem(item.text);
        if (item.kind == ChoiceItem::timeout) item.seconds = parseNumber(item.text.substr(1));
        list.push_back(item);
        if (comma == std::string::npos) return list;
        from = comma + 1;
    }
}

bool hasSpecialItem(const ShortString& keys, char letter) { return keys.contains(std::string(",$") + letter); }

std::vector<std::string> choiceEntries(const ShortString& keys, const ChoiceLabels& labels) {
    std::string k = keys.str();
    std::vector<std::string> entries;
    for (std::size_t h = k.find(','); h != std::string::npos; h = k.find(',')) {
        k.erase(h, 1);
        std::size_t next = k.find(',', h);
        bool hidden = next != std::string::npos && next > 0 && k[next - 1] == '-';
        if (hidden || h + 1 >= k.size()) continue;
        char second = k[h + 1];
        if (const ShortString* label = labelOf(second, labels))
            entries.push_back(padded(label->str(), labelWidth) + second);
        else if (second >= '1' && second <= '9')
            entries.push_back(padded(std::string(1, k[h]), keyWidth));
    }
    return entries;
}

std::string shownChoiceEntry(const std::string& entry) {
    if (entry.size() != labelWidth + 1 || !isSpecialLetter(entry.back())) return entry;
    return trimRightChar(ShortString(entry.substr(0, labelWidth)), ' ').str();
}

std::optional<std::int16_t> choiceForEntry(const ShortString& keys, const std::string& entry) {
    std::string text = entry.substr(0, longestEntry);
    if (text.size() <= 2) return std::nullopt;
    char last = text.back();
    std::string token = isSpecialLetter(last) ? std::string(",$") + last : std::string(",") + text.front();
    return numberAfterToken(keys, token);
}

std::optional<std::int16_t> choiceForKey(const ShortString& keys, unsigned virtualKey, const std::string& keyName) {
    std::string token;
    if (virtualKey == keyEnter) token = ",$E";
    if (virtualKey == keySpace) token = ",$S";
    if (virtualKey == keyEsc) token = ",$C";
    if (!token.empty()) {
        if (std::optional<std::int16_t> number = numberAfterToken(keys, token)) return number;
    } else if (keyName.size() == 1) {
        std::size_t at = keys.find("," + keyName);
        if (at != ShortString::npos && at + 2 < keys.size() && keys[at + 2] >= '1' && keys[at + 2] <= '9')
            return numberAfter(keys, at + 2);
    }
    return numberAfterToken(keys, ",$A");
}

} // namespace zemok
