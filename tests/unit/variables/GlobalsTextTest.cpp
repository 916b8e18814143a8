// The globals' text: entries found only at the start or after a TAB, removed whole, appended
// within 254 characters.
#include "variables/GlobalsText.h"

#include <gtest/gtest.h>

namespace zemok {
namespace {

TEST(GlobalsText, FindsValuesOnlyAtEntryStarts) {
    struct Case {
        const char* text;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"$$USER=Anna\t$$N=3\t", "$$USER", "Anna"},
        {"$$USER=Anna\t$$N=3\t", "$$N", "3"},
        {"$$AB=5\t$$A=1\t", "$$A", "1"}, // "$$A=" inside "$$AB=" is no entry start
        {"$$AB=5\t$$A=1\t", "$$AB", "5"},
        {"$$A=$$B=1\t", "$$B", ""}, // a value that looks like an entry is none
        {"$$A=$$B=1\t", "$$A", "$$B=1"},
        {"$$A=x\t", "$$", ""},
        {"$$A=no end", "$$A", "no end"}, // a text without its last TAB still reads
        {"", "$$A", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(globalValue(c.text, c.name), c.value) << "text '" << c.text << "' name " << c.name;
}

TEST(GlobalsText, RemovesTheWholeEntryAndNothingElse) {
    EXPECT_EQ(removeGlobal("$$A=1\t$$B=2\t", "$$A"), "$$B=2\t");
    EXPECT_EQ(removeGlobal("$$A=1\t$$B=2\t", "$$B"), "$$A=1\t");
    EXPECT_EQ(removeGlobal("$$AB=5\t$$A=1\t$$C=3\t", "$$A"), "$$AB=5\t$$C=3\t");
    EXPECT_EQ(removeGlobal("$$A=1\t", "$$X"), "$$A=1\t");
    EXPECT_EQ(removeGlobal("$$B=2\t$$A=no end", "$$A"), "$$B=2\t");
}

TEST(GlobalsText, AppendsWithinTheLimitOf254) {
    EXPECT_EQ(appendGlobal("$$B=2\t", "$$A", "3"), "$$B=2\t$$A=3\t");
    std::string text(247, 'x'); // 247 + "$$A=12" TAB = 254
    EXPECT_EQ(appendGlobal(text, "$$A", "12")->size(), 254u);
    EXPECT_FALSE(appendGlobal(text, "$$A", "123").has_value());
}

} // namespace
} // namespace zemok
