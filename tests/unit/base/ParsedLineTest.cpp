/*
 * Checks how a script line is split into a command, its argument and the place of the argument's
 * first blank. Each test puts the raw text into line and calls parseLine, which trims line in
 * place and fills the other fields from it. The flag given to parseLine limits the work to labels,
 * for a label search. consumeOperand changes the result of parseLine, so it has to come after it.
 */
#include "base/ParsedLine.h"

#include <gtest/gtest.h>

namespace zemok {
namespace {

struct ParseCase {
    const char* line;
    CommandId command;
    const char* argument;
    // Counted from 1 within the argument: "two words" gives 4. An argument without a blank gives
    // 1, and no argument gives 0, as labels and comments do.
    int firstBlank;
};

TEST(ParsedLineTest, ClassifiesAndSplitsLines) {
    // A blank or "=" ends the command word but a tab does not, so "CD\tC:\" is one unknown word
    // and counts as a program. "SET = x" keeps the blank after its "=", while "SET= A=1" loses it.
    const ParseCase cases[] = {
        {"", CommandId::CommentLine, "", 0},
        {" \t \t", CommandId::CommentLine, "", 0},
        {";anything", CommandId::CommentLine, "", 0},
        {"   ; indented", CommandId::CommentLine, "", 0},
        {":  Loop", CommandId::LabelLine, "LOOP", 0},
        {":loop end", CommandId::LabelLine, "LOOP END", 0},
        {"rem anything", CommandId::REM, "anything", 1},
        {"Rem", CommandId::REM, "", 0},
        {"CD\tC:\\", CommandId::ProgramLine, "", 0},
        {"EXIT =", CommandId::ProgramLine, "", 0},
        {"=5", CommandId::ProgramLine, "5", 1},
        {"||", CommandId::ProgramLine, "", 0},
        {"CD|CLOSE x", CommandId::CD, "x", 1},
        {"SET A = 1", CommandId::SET, "A = 1", 2},
        {"SET = x", CommandId::SET, " x", 1},
        {"SET=A=1", CommandId::SET, "A=1", 1},
        {"SET= A=1", CommandId::SET, "A=1", 1},
        {"A=1", CommandId::ProgramLine, "1", 1},
        {"///", CommandId::TripleSlash, "", 0},
        {"waitopen Notepad", CommandId::WAITOPEN, "Notepad", 1},
        {"WAIT", CommandId::WAIT, "", 0},
        {"notepad.exe readme.txt", CommandId::ProgramLine, "readme.txt", 1},
        {"  GOTO  two words  ", CommandId::GOTO, "two words", 4},
        {"EXITS", CommandId::ProgramLine, "", 0},
    };
    for (const ParseCase& c : cases) {
        ParsedLine p;
        p.line = c.line;
        p.parseLine(false);
        EXPECT_EQ(p.command, c.command) << "line '" << c.line << "'";
        EXPECT_EQ(p.argument.str(), c.argument) << "line '" << c.line << "'";
        EXPECT_EQ(p.firstBlank, c.firstBlank) << "line '" << c.line << "'";
    }
}

TEST(ParsedLineTest, LineIsTrimmedAndArgumentUpperIsUpperCase) {
    ParsedLine p;
    p.line = " \tcopy a.txt B.txt \t";
    p.parseLine(false);
    EXPECT_EQ(p.line.str(), "copy a.txt B.txt");
    EXPECT_EQ(p.argumentUpper.str(), "A.TXT B.TXT");
    // The first word of the argument, not of the line, which would be "copy".
    EXPECT_EQ(p.firstWord().str(), "a.txt");
}

TEST(ParsedLineTest, LabelSearchSplitsOnlyLabels) {
    ParsedLine p;
    p.line = "CD x";
    p.parseLine(true);
    EXPECT_EQ(p.command, CommandId::ProgramLine);
    EXPECT_EQ(p.argument.str(), "");
    p.line = ":x";
    // The same object is parsed again, so nothing of the first line may remain in it.
    p.parseLine(true);
    EXPECT_EQ(p.command, CommandId::LabelLine);
    EXPECT_EQ(p.argument.str(), "X");
}

TEST(ParsedLineTest, ConsumeOperandStepsOverItAndTheBlanksAfter) {
    ParsedLine p;
    p.line = "IF NOT   EXIST x";
    p.parseLine(false);
    // Drops "NOT" and its three blanks from argument only. From here on, positions in
    // argumentUpper no longer fit argument.
    p.consumeOperand("NOT");
    EXPECT_EQ(p.argument.str(), "EXIST x");
    EXPECT_EQ(p.argumentUpper.str(), "NOT   EXIST X"); // left alone
}

// Each word selects its own command, in any letter case, and no word a longer or shorter one.
TEST(ParsedLineTest, EveryCommandWordSelectsItsOwnCommand) {
    for (std::size_t i = 0; i < commandWordCount; ++i) {
        std::string word(commandWords[i]), lower = word;
        for (char& ch : lower)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        for (const std::string& written : {word, lower}) {
            ParsedLine p;
            p.line = written + " x";
            p.parseLine(false);
            // The index in commandWords is the value of the enumerator, so both lists must keep
            // the same order.
            EXPECT_EQ(p.command, static_cast<CommandId>(i)) << written;
        }
    }
}

} // namespace
} // namespace zemok
