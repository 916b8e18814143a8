// The editor grammar (editors/vscode/syntaxes/zemok.tmLanguage.json) highlights every command of
// the command table: a command added to the interpreter cannot be left out of it.
#include "check/Rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace zemok::test {
namespace {

TEST(EditorGrammar, NamesEveryCommandWordInAnAlternative) {
    std::ifstream file(ZEMOK_SOURCE_DIR "/editors/vscode/syntaxes/zemok.tmLanguage.json");
    ASSERT_TRUE(file) << "the grammar cannot be read";
    std::stringstream text;
    text << file.rdbuf();
    std::string grammar = text.str();
    ASSERT_EQ(check::commandWordList().size(), 34u);
    for (std::string_view word : check::commandWordList()) {
        std::string escaped = std::regex_replace(std::string(word), std::regex("/"), "\\/");
        std::regex alternative("[(:|]" + escaped + "[|)]");
        EXPECT_TRUE(std::regex_search(grammar, alternative)) << word << " is not in the grammar";
    }
}

} // namespace
} // namespace zemok::test
