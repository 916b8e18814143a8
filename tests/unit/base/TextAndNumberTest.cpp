/*
 * Checks the text helpers, ShortString and the number reader and writer against results known in
 * advance. Short inputs are compared with literals, and wide ranges with a second way to the same
 * answer: upperChar applied byte by byte, std::string::erase, or std::to_string. The tests share
 * no state and can run in any order. Results are read through str() or size(), so the cut at 255
 * characters shows wherever a longer text goes in.
 */
#include "base/NumberSyntax.h"
#include "base/TextOps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace zemok {
namespace {

TEST(TextOps, UpperCaseFoldsOnlyAsciiLetters) {
    EXPECT_EQ(upperCase("abc xyz 09 {}").str(), "ABC XYZ 09 {}");
    EXPECT_EQ(upperCase("\xe4\xe9\xff").str(), "\xe4\xe9\xff"); // accented bytes stay
}

// Longer texts are folded eight bytes at a time: every byte of every length up to a whole text
// comes out as upperChar makes it, the bytes either side of a-z and those above 127 included.
TEST(TextOps, UpperCaseOfLongTextsFoldsEachByteAsOneAtATime) {
    // Byte 0 is left out, so index i holds byte i + 1 and the text is 255 bytes long. That offset
    // is why the failure message below prints from + 1.
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    // Moving the start through 40 places puts the letters a to z at each position of an eight-byte
    // step.
    for (std::size_t from = 0; from < 40; ++from) {
        // The length grows by 1 up to 8, by 2 up to 16, then by more: 0 to 8, 10, 12, 14, 16, 19
        // and so on. Short tails are covered densely without trying each long text.
        for (std::size_t length = 0; from + length <= all.size(); length += 1 + length / 8) {
            std::string_view text = std::string_view(all).substr(from, length);
            std::string expected;
            for (char ch : text)
                expected += upperChar(ch);
            ASSERT_EQ(upperCase(text).str(), expected.substr(0, ShortString::maxLength))
                << "bytes " << from + 1 << " to " << from + length;
        }
    }
}

TEST(TextOps, TrimsRemoveOnlyTheGivenCharacterAtOneEnd) {
    EXPECT_EQ(trimLeftChar("  a b  ", ' ').str(), "a b  ");
    EXPECT_EQ(trimRightChar("  a b  ", ' ').str(), "  a b");
    EXPECT_EQ(trimLeftChar("===", '=').str(), "");
    EXPECT_EQ(trimRightChar("", ' ').str(), "");
    // The tab is not the character asked for, so trimming stops at once and the space behind it
    // stays.
    EXPECT_EQ(trimLeftChar("\t a", ' ').str(), "\t a");
}

TEST(ShortStringTest, KeepsAtMost255Characters) {
    ShortString s(std::string(300, 'x'));
    EXPECT_EQ(s.size(), 255u);
    ShortString t(std::string(250, 'y'));
    // 250 and 10 characters make 260; the first five digits fill the text to 255 and the rest are
    // dropped without an error.
    t += "0123456789";
    EXPECT_EQ(t.size(), 255u);
    EXPECT_EQ(t.str().substr(250), "01234");
}

// A text taken out of the middle moves what follows it down, however short the step.
TEST(ShortStringTest, EraseMovesTheRestDownByAnyStep) {
    const std::string text = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (std::size_t from = 0; from < 6; ++from) {
        // At most 5 + 20 = 25 of the 36 characters lie before the end of the cut, so at least 11
        // remain to be moved down.
        for (std::size_t count = 1; count <= 20; ++count) {
            ShortString s(text);
            s.erase(from, count);
            EXPECT_EQ(s.str(), std::string(text).erase(from, count)) << "erase(" << from << ", " << count << ")";
        }
    }
}

struct NumberCase {
    const char* text;
    bool valid;
    std::int32_t value;
};

TEST(NumberSyntax, AcceptsExactlyTheDocumentedForms) {
    // Hexadecimal takes all 32 bits, so $FFFFFFFF wraps to -1, while decimal stops at 2147483647
    // in both signs. Leading spaces pass, but a leading tab or a trailing space does not.
    const NumberCase cases[] = {
        {"0", true, 0},
        {"  42", true, 42},
        {"+7", true, 7},
        {"-7", true, -7},
        {"$ff", true, 255},
        {"$FFFFFFFF", true, -1},
        {"-$10", true, -16},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 0},
        {"$123456789", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"$", false, 0},
        {"12 ", false, 0},
        {"\t12", false, 0},
        {"1a", false, 0},
        {"- 1", false, 0},
        {"$G", false, 0},
        {"--1", false, 0},
        {"-2147483647", true, -2147483647},
        {"999999999", true, 999999999},
        {"1000000000", true, 1000000000},
        {"00000000000012", true, 12},
        {"-2147483648", false, 0},
        {"99999999999", false, 0},
        {"12345678x", false, 0},
    };
    for (const NumberCase& c : cases) {
        auto n = parseNumber(c.text);
        EXPECT_EQ(n.has_value(), c.valid) << "text '" << c.text << "'";
        if (c.valid && n) {
            EXPECT_EQ(*n, c.value) << "text '" << c.text << "'";
        }
    }
}

TEST(NumberSyntax, FormatIsPlainDecimal) {
    EXPECT_EQ(formatNumber(0), "0");
    EXPECT_EQ(formatNumber(-12), "-12");
    EXPECT_EQ(formatNumber(2147483647), "2147483647");
    EXPECT_EQ(formatNumber(-2147483648LL), "-2147483648");
    EXPECT_EQ(formatNumber(INT64_MAX), "9223372036854775807");
    // The magnitude of INT64_MIN does not fit in an int64_t, so a formatter that merely negates
    // its argument would overflow here.
    EXPECT_EQ(formatNumber(INT64_MIN), "-9223372036854775808");
    // Every length of number, at both ends of it, both signs.
    for (std::int64_t power = 1; power <= INT64_MAX / 10; power *= 10)
        for (std::int64_t value : {power - 1, power, power + 1, 10 * power - 1})
            for (std::int64_t signed_ : {value, -value})
                EXPECT_EQ(formatNumber(signed_), std::to_string(signed_));
}

} // namespace
} // namespace zemok
