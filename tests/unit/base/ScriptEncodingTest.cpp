// Which scripts are UTF-8: the mark, or valid UTF-8 with a multi-byte sequence; everything else
// stays ANSI, cp1252 texts with accented letters above all.
#include "base/ScriptEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace zemok {
namespace {

struct EncodingCase {
    const char* what;
    std::string bytes;
    bool utf8;
};

TEST(ScriptEncoding, MarkOrValidMultiByteUtf8IsUtf8AndEverythingElseAnsi) {
    // A hex escape takes in every hex digit after it, so the letters b, c and d after E4 are
    // written as escapes too. E4 would open a three-byte sequence, but 62 cannot continue one. The
    // last cases have the right shape and a forbidden value: C0 AF would be 2F in two bytes, ED A0
    // 80 is D800, and F4 90 80 80 is 110000.
    const EncodingCase cases[] = {
        {"ASCII only", "MD C:\\OFFICE\r\n", false},
        {"empty", "", false},
        {"the mark, ASCII after it", "\xEF\xBB\xBFMD C:\\X\r\n", true},
        {"the mark, no valid UTF-8 after it", "\xEF\xBB\xBF\xE9\r\n", true},
        {"UTF-8 u with diaeresis", "MD C:\\B\xC3\xBCro\r\n", true},
        {"UTF-8 euro sign (three bytes)", "REM \xE2\x82\xAC\r\n", true},
        {"UTF-8 four bytes", "REM \xF0\x9F\x98\x80\r\n", true},
        {"cp1252 e acute before a blank", "REM caf\xE9 au lait\r\n", false},
        {"cp1252 u with diaeresis and r", "MD C:\\B\xFCro\r\n", false},
        {"cp1252 a with diaeresis and three more letters", "REM \xE4\x62\x63\x64\r\n", false},
        {"cp1252 quotes", "REM \x93quoted\x94\r\n", false},
        {"UTF-8, then a cp1252 letter", "REM \xC3\xBC and \xE9\r\n", false},
        {"overlong slash", "REM \xC0\xAF\r\n", false},
        {"surrogate", "REM \xED\xA0\x80\r\n", false},
        {"past U+10FFFF", "REM \xF4\x90\x80\x80\r\n", false},
        {"a sequence cut at the end of the file", "REM \xC3", false},
    };
    for (const EncodingCase& c : cases) {
        ScriptEncodingScan scan;
        scan.add(c.bytes);
        EXPECT_EQ(scan.isUtf8(), c.utf8) << c.what;
    }
}

TEST(ScriptEncoding, ASequenceMayBeSplitBetweenBlocksAndTheMarkCountsOnlyAtTheStart) {
    ScriptEncodingScan split;
    // E2 calls for two more bytes and only 82 is in this block, so the scan has to remember across
    // calls that one is still due.
    split.add("REM \xE2\x82");
    split.add("\xAC\r\n");
    EXPECT_TRUE(split.isUtf8());
    ScriptEncodingScan late;
    late.add("REM x\r\n");
    late.add("\xEF\xBB\xBF");
    EXPECT_TRUE(late.isUtf8()); // valid UTF-8 all the same, but no mark
    // isUtf8 alone cannot tell the two reasons apart, so the mark is asked for separately.
    EXPECT_FALSE(late.hasByteOrderMark());
}

} // namespace
} // namespace zemok
