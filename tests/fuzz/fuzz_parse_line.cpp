// One script line parsed: any bytes, as the run loop hands them over after expansion. The first
// byte chooses whether a label search is running. What the parser promises is checked too.
#include "FuzzCheck.h"
#include "base/ParsedLine.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using zemok::CommandId;

namespace {

bool blankOrTab(char ch) { return ch == ' ' || ch == '\t'; }

void checkPromises(const zemok::ParsedLine& parsed) {
    const zemok::ShortString& line = parsed.line;
    FUZZ_CHECK(line.empty() || (!blankOrTab(line.front()) && !blankOrTab(line.back())));
    FUZZ_CHECK(parsed.argument.size() <= zemok::ShortString::maxLength);
    if (parsed.command == CommandId::CommentLine || parsed.command == CommandId::LabelLine) {
        FUZZ_CHECK(parsed.firstBlank == 0 && parsed.argumentUpper.empty());
        return;
    }
    FUZZ_CHECK(parsed.argumentUpper.size() == parsed.argument.size());
    FUZZ_CHECK((parsed.firstBlank == 0) == parsed.argument.empty());
    if (parsed.firstBlank > 1) {
        FUZZ_CHECK(parsed.argument.find(' ') == parsed.firstBlank - 1u);
        FUZZ_CHECK(parsed.firstWord().size() == parsed.firstBlank - 1u);
    } else if (parsed.firstBlank == 1) {
        FUZZ_CHECK(parsed.argument.find(' ') == zemok::ShortString::npos || parsed.argument[0] == ' ');
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    bool labelSearch = (data[0] & 1) != 0;
    zemok::ParsedLine parsed;
    parsed.line = std::string_view(reinterpret_cast<const char*>(data + 1), size - 1);
    parsed.parseLine(labelSearch);
    checkPromises(parsed);
    zemok::ShortString first = parsed.firstWord();
    parsed.consumeOperand(first);
    FUZZ_CHECK(parsed.argument.empty() || parsed.argument[0] != ' ');
    return 0;
}
