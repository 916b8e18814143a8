// The editor grammar (editors/vscode/syntaxes/zemok.tmLanguage.json) knows the words the
// interpreter knows, no more and no fewer: every command of the command table and every keyword
// of the condition table, and nothing in those lists that is neither. scripts/grammar-words.py
// writes the lists from the tables' source; this holds them to the tables as compiled.
#include "check/Rules.h"
#include "engine/ConditionTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace zemok::test {
namespace {

std::string grammarText() {
    std::ifstream file(ZEMOK_SOURCE_DIR "/editors/vscode/syntaxes/zemok.tmLanguage.json");
    EXPECT_TRUE(file) << "the grammar cannot be read";
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The words of every "(?i:A|B|C)" alternative whose scope is `scope`.
std::set<std::string> wordsScoped(const std::string& grammar, const std::string& scope) {
    std::set<std::string> words;
    std::regex alternative(R"(\(\?i:([^)]*)\)[^"]*",\s*("beginCaptures": \{\s*"1": \{\s*)?"name": ")" + scope + "\"");
    for (std::sregex_iterator it(grammar.begin(), grammar.end(), alternative), end; it != end; ++it) {
        std::stringstream list((*it)[1].str());
        for (std::string word; std::getline(list, word, '|');)
            words.insert(word);
    }
    return words;
}

TEST(EditorGrammar, NamesEveryCommandWordAndNoOtherAsACommand) {
    std::string grammar = grammarText();
    std::set<std::string> commands(check::commandWordList().begin(), check::commandWordList().end());
    for (const std::string& word : commands) {
        std::string escaped = std::regex_replace(word, std::regex("/"), "\\/");
        EXPECT_TRUE(std::regex_search(grammar, std::regex("[(:|]" + escaped + "[|)]")))
            << word << " is not in the grammar; run scripts/grammar-words.py";
    }
    std::set<std::string> highlighted = wordsScoped(grammar, "keyword.other.command.zemok");
    ASSERT_FALSE(highlighted.empty());
    for (const std::string& word : highlighted)
        EXPECT_TRUE(commands.count(word)) << word << " is highlighted as a command but is none";
}

TEST(EditorGrammar, NamesTheConditionKeywordsOfTheConditionTable) {
    std::set<std::string> keywords;
    for (const ConditionKeyword& row : conditionKeywords())
        keywords.emplace(row.keyword);
    EXPECT_EQ(wordsScoped(grammarText(), "keyword.other.condition.zemok"), keywords);
}

} // namespace
} // namespace zemok::test
