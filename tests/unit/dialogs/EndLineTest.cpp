// The end line of a MESSAGE block, and the encoded CHOICE items the dialog reads its keys from.
#include "dialogs/EndLine.h"
#include "dialogs/ChoiceKeys.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

// Follows a MESSAGE block's end line from its text to the chosen number. parseEndLine decides the
// kind of message and its time limit, and for a CHOICE gives the same encoded form that
// encodeChoiceItems makes: "0," and then each key with its number and a comma. choiceEntries turns
// that string into the lines of the list, while choiceForEntry and choiceForKey look up a picked
// line or a pressed key in it. A change to the encoding therefore touches all of them.
TEST(EndLine, EachFormGivesItsKindAndValues) {
    struct Case {
        const char* line; // the whole end line, "." included
        MessageKind kind;
        // Without a number a plain message or a question gets 20, but a choice gets 0, which is no
        // limit. Only 16 bits are kept: 70000 - 65536 = 4464.
        std::int32_t seconds;
        const char* label;    // plain message: the button
        const char* variable; // ask
        const char* keys;     // choice
    } cases[] = {
        {".", MessageKind::plain, 20, "OK", "", ""},
        {".10", MessageKind::plain, 10, "OK", "", ""},
        {".0", MessageKind::plain, 0, "OK", "", ""},
        {".-3", MessageKind::plain, -3, "OK", "", ""},
        {".70000", MessageKind::plain, 4464, "OK", "", ""}, // the low 16 bits
        {".Continue", MessageKind::plain, 20, "Continue", "", ""},
        {".Continue,30", MessageKind::plain, 30, "Continue", "", ""},
        {". Continue, 30 ", MessageKind::plain, 30, "Continue", "", ""},
        {".Continue,later", MessageKind::plain, 20, "later", "", ""}, // not a number: the label after all
        {".,,Go,,", MessageKind::plain, 20, "Go", "", ""},
        {".A,B,C", MessageKind::plain, 20, "B,C", "", ""},
        {".ASK", MessageKind::plain, 20, "ASK", "", ""}, // trimmed, so "ASK " is not there
        {".ASK   ", MessageKind::plain, 20, "ASK", "", ""},
        {".ask $name", MessageKind::ask, 20, "", "$NAME", ""},
        {".ASK    $x y", MessageKind::ask, 20, "", "$X Y", ""},
        {".CHOICE Y,N,$C,#30", MessageKind::choice, 30, "", "", "0,Y1,N2,$C3,"},
        {".CHOICE 1,2,3", MessageKind::choice, 0, "", "", "0,11,22,33,"},
        {".choice A,B-", MessageKind::choice, 0, "", "", "0,A1,B2-,"},
        {".CHOICE Y,#,N", MessageKind::choice, 0, "", "", "0,Y1,N2,"}, // "#" without digits: no limit
        {".CHOICE Y,#x,N", MessageKind::choice, 0, "", "", "0,Y1,N2,"},
        {".CHOICE #-5,Y", MessageKind::choice, -5, "", "", "0,Y1,"},
        {".CHOICE", MessageKind::plain, 20, "CHOICE", "", ""},
    };
    for (const Case& c : cases) {
        // parseEndLine expects the text after the dot, so the dot is cut off here.
        EndLine end = parseEndLine(ShortString(c.line).substr(1));
        EXPECT_EQ(end.kind, c.kind) << c.line;
        EXPECT_EQ(end.seconds, c.seconds) << c.line;
        // For the other kinds the table's empty label is only a filler, so the button's text is
        // not compared.
        if (c.kind == MessageKind::plain) {
            EXPECT_EQ(end.buttonLabel, c.label) << c.line;
        }
        EXPECT_EQ(end.askVariable, c.variable) << c.line;
        EXPECT_EQ(end.choiceKeys, c.keys) << c.line;
    }
}

// Items are numbered from 1 in their order, and the "#" limit takes no number. It is cut out
// together with the comma after it: "#10,X" leaves "X", and "A#5,B" leaves "AB", one item with the
// number 1. Letters become capitals, and a trailing "-" stays behind the number to mark a hidden
// item.
TEST(ChoiceKeys, EncodingNumbersItemsAndMarksHiddenOnes) {
    struct Case {
        const char* items;
        const char* keys;
        std::int32_t seconds;
    } cases[] = {
        {"Y,N-,$C", "0,Y1,N2-,$C3,", 0}, {"y,n,$e,$s,$a", "0,Y1,N2,$E3,$S4,$A5,", 0},
        {"-,A", "0,-1,A2,", 0}, // a lone "-" is the minus key, not a hidden mark
        {"A#5,B", "0,AB1,", 5}, // a "#" inside an item joins it with the next
        {"#10,X", "0,X1,", 10},          {"1,2,3,4,5,6,7,8,9,A", "0,11,22,33,44,55,66,77,88,99,A10,", 0},
    };
    for (const Case& c : cases) {
        ChoiceItems items = encodeChoiceItems(c.items);
        EXPECT_EQ(items.keys, c.keys) << c.items;
        EXPECT_EQ(items.seconds, c.seconds) << c.items;
    }
}

TEST(ChoiceKeys, AVeryLongListStaysWithinItsLength) {
    // 120 items are 240 characters here, but the numbers make the encoded form longer: 2 + 9 * 3 +
    // 90 * 4 + 21 * 5 = 494 characters if nothing were cut.
    std::string items;
    for (int i = 0; i < 120; ++i)
        items += "X,";
    ChoiceItems encoded = encodeChoiceItems(ShortString(items));
    // The result is filled to the limit and cut there, with the first items intact.
    EXPECT_EQ(encoded.keys.size(), ShortString::maxLength);
    EXPECT_TRUE(encoded.keys.startsWith("0,X1,X2,"));
}

// A plain key is padded with blanks to three characters. A "$" item shows its label, padded so
// that the item's letter comes last; choiceForEntry relies on that letter.
TEST(ChoiceKeys, EntriesPadKeysAndLabelsAndLeaveOutHiddenItems) {
    ChoiceLabels labels;
    // Each label differs from the others, so a mix-up of "$C", "$E", "$S" and "$A" would show.
    labels.esc = "- Esc";
    labels.enter = "Go";
    labels.space = "- Space";
    labels.other = "Other";
    using Entries = std::vector<std::string>;
    struct Case {
        const char* keys;
        Entries entries;
    } cases[] = {
        {"0,Y1,N2,$C3,", {"Y  ", "N  ", "- Esc                   C"}},
        {"0,Y1,N2-,$E3,", {"Y  ", "Go                      E"}},
        {"0,$S1,$A2-,", {"- Space                 S"}},
        {"0,$A1,", {"Other                   A"}},
        {"0,-1,A2,", {"-  ", "A  "}},
        {"0,11,22,33,44,55,66,77,88,99,A10,", {"1  ", "2  ", "3  ", "4  ", "5  ", "6  ", "7  ", "8  ", "9  ", "A  "}},
        {"0,", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(choiceEntries(c.keys, labels), c.entries) << c.keys;
}

// The last character tells the two forms of entry apart: a letter there names a "$" item, so the
// entry ending in "C" gives the number of "$C", 3. "Y  " ends in a blank and gives the number of
// its key, 1.
TEST(ChoiceKeys, APickChoosesByTheEntrysLastCharacter) {
    const ShortString keys = "0,Y1,N2,$C3,$A4,";
    struct Case {
        const char* entry;
        // Empty when the entry matches no item, which is distinct from any number.
        std::optional<std::int16_t> number;
    } cases[] = {
        {"Y  ", 1},          {"N  ", 2},           {"- Esc                   C", 3}, {"Other                   A", 4},
        {"N", std::nullopt}, {"N ", std::nullopt}, // too short to be an entry
    };
    for (const Case& c : cases)
        EXPECT_EQ(choiceForEntry(keys, c.entry), c.number) << c.entry;
}

// A key is first looked up under its own name, and "$A" takes it only when no item fits. In
// "0,Y1,$A2," the Y key gives 1, while Shift and Enter both give 2. Without "$A" an unlisted key
// gives no number, so the dialog has nothing to choose.
TEST(ChoiceKeys, AKeyChoosesByItsNameOrAsAnyOtherKey) {
    // These are Windows virtual-key codes; for letters and digits they equal the capital letter's
    // or the digit's character code.
    constexpr unsigned enter = 13, esc = 27, space = 32, shift = 16, letter = 'Y';
    struct Case {
        const char* keys;
        unsigned key;
        // Plain items match a name of one character. "Num 1" and "F1" are longer, so neither the
        // item "1" nor the item "F" is chosen by them.
        const char* name;
        std::optional<std::int16_t> number;
    } cases[] = {
        {"0,Y1,N2,$C3,", letter, "Y", 1},
        {"0,Y1,N2,$C3,", 'N', "N", 2},
        {"0,Y1,N2,$C3,", esc, "Esc", 3},
        {"0,Y1,N2,$C3,", enter, "Enter", std::nullopt},
        {"0,Y1,N2,$C3,", 'X', "X", std::nullopt},
        {"0,A1,B2-,", 'B', "B", 2}, // hidden, but its key works
        {"0,Y1,$A2,", shift, "Shift", 2},
        {"0,Y1,$A2,", enter, "Enter", 2}, // no "$E": Enter is any other key
        {"0,Y1,$A2,", letter, "Y", 1},
        {"0,$E1,$S2,", space, "Space", 2},
        {"0,11,22,", '1', "1", 1},
        {"0,11,22,", 0x61, "Num 1", std::nullopt}, // the keypad's names are longer
        {"0,F1,", 0x70, "F1", std::nullopt},
        {"0,11,22,33,44,55,66,77,88,99,A10,", 'A', "A", 1}, // a tenth item reads as 1
        {"0,AB1,", 'A', "A", std::nullopt},                 // no digit after the key
    };
    for (const Case& c : cases)
        EXPECT_EQ(choiceForKey(c.keys, c.key, c.name), c.number) << c.keys << " " << c.name;
}

} // namespace
} // namespace zemok::test
