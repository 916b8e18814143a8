// No false alarms on real scripts: the example scripts check clean, and so does every example
// of the language reference, unless its block names the findings it is there to show
// ("```zemok errorlevel=2 check=unset-variable").
#include "CheckerTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zemok::test {
namespace {

// Runs the checker over the zemok blocks of docs/language.md and over the script files below
// examples. docExamples cuts the document into blocks, markedRules reads the expected rules from
// each opening fence, and the first test compares them with the rules found; a block without a
// mark must give none. The second test reads whole files and accepts no finding at all.
struct DocExample {
    std::size_t line; // of the doc, where the block begins
    std::vector<std::string> lines;
    std::set<std::string> marked;
};

std::set<std::string> markedRules(const std::string& info) {
    std::set<std::string> rules;
    std::size_t at = info.find(" check=");
    if (at == std::string::npos) return rules;
    // The list starts after the 7 characters of " check=" and runs to the next blank. When no
    // blank follows, find gives npos, the length stays huge, and substr stops at the end of the
    // line.
    std::string list = info.substr(at + 7, info.find(' ', at + 7) - at - 7);
    std::stringstream words(list);
    for (std::string rule; std::getline(words, rule, ',');)
        rules.insert(rule);
    return rules;
}

std::vector<DocExample> docExamples() {
    std::ifstream doc(ZEMOK_SOURCE_DIR "/docs/language.md");
    // This does not stop the function: an unreadable document gives an empty list, which the size
    // check in the test then rejects.
    EXPECT_TRUE(doc) << "docs/language.md cannot be read";
    std::vector<DocExample> examples;
    std::size_t number = 0;
    bool inside = false;
    for (std::string line; std::getline(doc, line);) {
        ++number;
        // The closing fence is tested before the line is stored, so it never becomes part of the
        // script.
        if (inside && line.rfind("```", 0) == 0)
            inside = false;
        else if (inside)
            examples.back().lines.push_back(line);
        else if (line.rfind("```zemok", 0) == 0) {
            inside = true;
            examples.push_back(DocExample{number, {}, markedRules(line)});
        }
    }
    return examples;
}

TEST(CheckerOnRealScripts, EveryExampleOfTheReferenceGivesExactlyTheFindingsItMarks) {
    std::vector<DocExample> examples = docExamples();
    ASSERT_GT(examples.size(), 40u);
    for (const DocExample& example : examples) {
        check::Findings found = checkBytes(crlfScript(example.lines));
        std::string texts;
        for (const check::Finding& finding : found)
            texts += "\n  " + std::to_string(finding.line) + ": " + finding.text + " [" + finding.rule + "]";
        EXPECT_EQ(rulesOf(found), example.marked) << "the example at docs/language.md:" << example.line << texts;
    }
}

TEST(CheckerOnRealScripts, TheExampleScriptsCheckClean) {
    std::size_t scripts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZEMOK_SOURCE_DIR "/examples")) {
        std::string extension = entry.path().extension().string();
        if (extension != ".scr" && extension != ".SCR") continue;
        ++scripts;
        std::ifstream file(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        check::Findings found = checkBytes(bytes);
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(found.empty()) << entry.path() << ": " << found.front().line << ": " << found.front().text;
    }
    // Guards against a pass that looked at no scripts, for example after the directory was
    // emptied.
    EXPECT_GE(scripts, 6u);
}

} // namespace
} // namespace zemok::test
