// The tools read a script without running it: a condition taken apart by the condition table's
// reading must be the condition a run evaluates, and a line's role the way the run loop takes it.
#include "base/TextOps.h"
#include "engine/ConditionTable.h"
#include "engine/LineRoles.h"

#include "support/CommandFixture.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

// Each condition as IF finds it after NOT; what evaluating it leaves is the then-part.
TEST(ConditionReading, TakesEveryConditionApartAsItsEvaluationDoes) {
    const char* conditions[] = {
        "ERRORLEVEL 2 GOTO x",
        "errorlevel 99 EXIT",
        "ERRORLEVEL 100 EXIT",
        "ERRORLEVEL x1 EXIT",
        "ERRORLEVEL 2",
        "WINDOW Notepad CLOSE",
        "WINDOW \"Note pad\" CLOSE Notepad",
        "WINDOW 'Note GOTO x",
        "EXIST C:\\A.TXT DEL",
        "EXIST",
        "REMOTE server GOTO up",
        "NETPORT LPT1: EXIT",
        "NETPORT LPT1:",
        "a==a GOTO x",
        "a == a GOTO x",
        "==a EXIT",
        "5==>4 EXIT",
        "garbage GOTO x",
        "EXISTS x GOTO y",
    };
    for (const char* text : conditions) {
        ConditionShape shape = readCondition(ShortString(text));
        CommandFixture run;
        run.line.argument = ShortString(text);
        CommandContext ctx{run.interpreter, run.line, run.rawLine, run.source, run.control};
        ConditionOutcome outcome = evaluateCondition(ctx);
        EXPECT_EQ(shape.wellFormed, outcome.has_value()) << text;
        if (outcome) {
            EXPECT_EQ(shape.thenPart.str(), trimLeftChar(run.line.argument, ' ').str()) << text;
        }
    }
}

TEST(ConditionReading, NamesTheKeywordItsOperandAndTheThenPart) {
    struct Case {
        const char* text;
        const char* keyword; // "" for a comparison or none
        const char *operand, *thenPart;
    } cases[] = {
        {"window 'Program Manager' GOTO pm", "WINDOW", "Program Manager", "GOTO pm"},
        {"ERRORLEVEL 3  EXIT", "ERRORLEVEL", "3", "EXIT"},
        {"%1==yes MESSAGE Hi", "", "yes", "MESSAGE Hi"},
        {"EXIST a==b GOTO x", "EXIST", "a==b", "GOTO x"},
    };
    for (const Case& c : cases) {
        ConditionShape shape = readCondition(ShortString(c.text));
        EXPECT_TRUE(shape.wellFormed) << c.text;
        EXPECT_EQ(shape.keyword ? shape.keyword->keyword : "", std::string_view(c.keyword)) << c.text;
        EXPECT_EQ(shape.comparison, shape.keyword == nullptr) << c.text;
        EXPECT_EQ(shape.operand.str(), c.operand) << c.text;
        EXPECT_EQ(shape.thenPart.str(), c.thenPart) << c.text;
    }
}

// One letter a line: C command, ; comment, : label, T message text, @ include, . block end.
std::string rolesOf(const std::vector<std::string>& lines) {
    LineRoles roles;
    std::string letters;
    for (const std::string& line : lines)
        letters += "C;:T@."[static_cast<int>(roles.next(ShortString(line)))];
    return letters;
}

TEST(LineRoles, AMessageTakesTheLinesUpToItsEndLineAlsoAsAThenPart) {
    struct Case {
        std::vector<std::string> lines;
        const char* roles;
    } cases[] = {
        {{"SET $A=x", "IF %$A%==x MESSAGE Note", "SET $B=inside", ".", "SET $C=after"}, "CCT.C"},
        {{"MESSAGE", "; not a comment", ":notalabel", "@C:\\A.TXT", " .text", ".OK,2", "; again"}, "CTT@T.;"},
        {{"IF NOT x==y IF a==a MESSAGE deep", "text", ".", ":end"}, "CT.:"},
        {{"IF x==y", "text", "."}, "CCC"},            // no then-part: the IF takes nothing
        {{"IF garbage MESSAGE", "text", "."}, "CCC"}, // a malformed condition has no then-part
        {{"REM MESSAGE", "text", "MESSAGE x", "line"}, "CCCT"},
        {{"", "  ; indented", "\t:LABEL"}, ";;:"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rolesOf(c.lines), c.roles) << c.lines.front();
    }
}

TEST(LineRoles, ThenPartsStandWhereTheyAreWrittenAndTheOpenBlockIsKnown) {
    std::vector<LineStatement> statements = readStatements(ShortString("  IF NOT %1==x IF EXIST a MESSAGE Hi"));
    ASSERT_EQ(statements.size(), 3u);
    EXPECT_EQ(statements[0].column, 3u);
    EXPECT_TRUE(statements[0].notFlag);
    EXPECT_EQ(statements[1].column, 16u);
    EXPECT_EQ(statements[1].condition.keyword->keyword, "EXIST");
    EXPECT_EQ(statements[2].column, 27u);
    EXPECT_EQ(statements[2].parsed.command, CommandId::MESSAGE);

    LineRoles roles;
    roles.next(ShortString("WAIT 1"));
    roles.next(ShortString("IF a==a MESSAGE"));
    roles.next(ShortString("text"));
    EXPECT_EQ(roles.openBlock(), 2u);
    roles.next(ShortString("."));
    EXPECT_EQ(roles.openBlock(), 0u);
}

} // namespace
} // namespace zemok::test
