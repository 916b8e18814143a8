// The item list of a CHOICE and its encoded form, the text the dialog reads its keys from.
//
// Items are single keys, or "$C" (Esc), "$E" (Enter), "$S" (the space bar) and "$A" (any other
// key); a trailing "-" hides an item from the list while its key still works. The encoding is
// "0," and then, for each item in order, the item in upper case, its number from 1, "-" when
// hidden, and ",": Y,N-,$C gives "0,Y1,N2-,$C3,". An item's number is read as the one
// character after the item, so only the first nine items have numbers of their own; a tenth
// reads as 1.
#pragma once

#include "base/ShortString.h"
#include "dialogs/MessageRequest.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemok {

// The special items, as written.
constexpr std::string_view specialChoiceItems[] = {"$C", "$E", "$S", "$A"};
// Only this many items have numbers of their own.
constexpr std::size_t numberedChoiceItems = 9;
constexpr char choiceSeparator = ',', choiceTimeoutMark = '#', choiceHiddenMark = '-';

// One item of the list as written, split at its commas.
struct ChoiceItem {
    enum Kind {
        key,     // one character, or a special item; a trailing "-" hides it
        timeout, // "#seconds"
        joined,  // holds a "#" after its start: the time-out takes it and its comma, joining it
                 // with the next item
        notAKey, // anything else: no key press ever chooses it
    } kind = key;
    std::string text;
    std::optional<std::int32_t> seconds; // timeout: none when it is no number
};

std::vector<ChoiceItem> splitChoiceItems(const std::string& items);

struct ChoiceItems {
    ShortString keys;         // the encoded list
    std::int32_t seconds = 0; // from the item "#seconds"; 0 when there is none or no number
};

// `items` as written after "CHOICE ", leading blanks removed.
ChoiceItems encodeChoiceItems(const ShortString& items);

// Whether `keys` lists the special item "$C", "$E", "$S" or "$A" (`letter` C, E, S or A).
bool hasSpecialItem(const ShortString& keys, char letter);

// The entries of the choice list: a key padded with blanks to 3 characters, a special item's
// label padded to 24 and followed by its letter. Hidden items give none. Unsorted.
std::vector<std::string> choiceEntries(const ShortString& keys, const ChoiceLabels& labels);

// What an entry of the list shows a user: a special item's label without its padding and letter;
// a key's entry as it is.
std::string shownChoiceEntry(const std::string& entry);

// The number of the item chosen by picking `entry` from the list; none for a text of 2
// characters or fewer.
std::optional<std::int16_t> choiceForEntry(const ShortString& keys, const std::string& entry);

// The number of the item a key press chooses: `virtualKey` for Enter, the space bar and Esc,
// else the key's name as the system gives it ("A", "7", "Shift"); none when it chooses nothing.
std::optional<std::int16_t> choiceForKey(const ShortString& keys, unsigned virtualKey, const std::string& keyName);

} // namespace zemok
