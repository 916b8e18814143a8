// The quick escape writes every text exactly as the serializer does, so an output event reads the
// same whichever wrote its text.
#include "protocol/JsonString.h"
#include "protocol/MessageChannel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace zemok::protocol {
namespace {

TEST(JsonString, EveryTextIsWrittenAsTheSerializerWritesIt) {
    std::string everyAscii;
    for (int byte = 1; byte < 128; ++byte)
        everyAscii += static_cast<char>(byte);
    const std::string texts[] = {
        "",
        "[0:00:00.000] 3: INC $I => 0\n",
        "say \"hi\" to C:\\DIR\\ and\ta tab\r\n",
        std::string("a\0b", 3),
        everyAscii,
        "caf\xC3\xA9 \xE2\x82\xAC",        // UTF-8, to the serializer
        "bad \xE9 byte \xFF at the end",   // no UTF-8: replaced as the serializer replaces it
        std::string(300, '\x01') + "\"\\", // every byte grows: the room is made as it goes
        "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n" + std::string(40, 'x') + "\n",
    };
    for (const std::string& text : texts) {
        std::string out = "x";
        appendJsonString(out, text);
        EXPECT_EQ(out, "x" + Json(text).dump(-1, ' ', false, Json::error_handler_t::replace)) << text;
    }
}

// Plain text is passed sixteen or eight bytes at a time: a byte to escape is found at every place
// in a word of either size.
TEST(JsonString, AByteToEscapeIsFoundWhereverItFallsInALongText) {
    for (std::string special : {"\"", "\\", "\n", "\x1F", "\x7F", "\x20", "\xC3\xA9"}) {
        for (std::size_t before = 0; before <= 33; ++before) {
            std::string text = std::string(before, 'a') + special + std::string(35 - before, 'b');
            std::string out;
            appendJsonString(out, text);
            EXPECT_EQ(out, Json(text).dump(-1, ' ', false, Json::error_handler_t::replace)) << before << special;
        }
    }
}

// The escape of ASCII alone writes what the serializer would, and leaves a text with a byte past
// ASCII to its caller, with nothing written.
TEST(JsonString, TheAsciiEscapeRefusesATextPastAsciiAndWritesNothing) {
    const std::pair<std::string, bool> texts[] = {
        {"[0:00:00.000] 3: INC $I => 0\n[0:00:00.000] 4: GOTO LOOP => 0\n", true},
        {std::string(40, 'a') + "\n\"\\\x01", true},
        {std::string(40, 'a') + "caf\xC3\xA9", false}, // past the first words of sixteen bytes
        {"\xE9", false},
    };
    for (const auto& [text, ascii] : texts) {
        std::string out = "x";
        EXPECT_EQ(appendAsciiJsonString(out, text), ascii) << text;
        EXPECT_EQ(out, ascii ? "x" + Json(text).dump() : "x") << text;
    }
}

} // namespace
} // namespace zemok::protocol
