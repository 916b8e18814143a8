// The language reference (docs/language.md) names every command of the command table and every
// built-in name, each under a heading of its own and in the table's order, so a command or a name
// added to the interpreter cannot stay undocumented, and the reference names nothing that is not
// there.
#include "engine/CommandTable.h"
#include "variables/BuiltinNames.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zemok::test {
namespace {

// The "### " headings inside the chapter "## <chapter>", up to the next chapter.
std::vector<std::string> headingsOfChapter(const std::string& chapter) {
    std::ifstream doc(ZEMOK_SOURCE_DIR "/docs/language.md");
    EXPECT_TRUE(doc) << "docs/language.md cannot be read";
    std::vector<std::string> headings;
    bool inside = false;
    for (std::string line; std::getline(doc, line);) {
        if (line.rfind("## ", 0) == 0)
            inside = line == "## " + chapter;
        else if (inside && line.rfind("### ", 0) == 0)
            headings.push_back(line.substr(4));
    }
    return headings;
}

TEST(LanguageReference, HasAHeadingForEveryCommandOfTheTableInItsOrder) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < commandIdCount; ++i) {
        std::string_view word = commandEntry(static_cast<CommandId>(i)).word;
        if (!word.empty()) words.emplace_back(word); // program, comment and label lines have none
    }
    EXPECT_EQ(headingsOfChapter("Commands"), words);
}

TEST(LanguageReference, HasAHeadingForEveryBuiltInNameInItsOrder) {
    std::vector<std::string> names(std::begin(builtinNames), std::end(builtinNames));
    EXPECT_EQ(headingsOfChapter("Built-in names"), names);
}

} // namespace
} // namespace zemok::test
