// Every rule of the checker: a script that triggers it (the finding's line and column given) and
// a script near it that the rule, and every other rule, must leave alone.
#include "CheckerTest.h"
#include "check/RuleCatalog.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zemok::test {
namespace {

// Scripts are lists of lines without line ends; crlfScript adds them. A rule may have several
// rows, one for each way of breaking it.
struct RuleCase {
    const char* rule;
    // Other rules may report on this script too; the test looks only for the first finding of the
    // row's own rule.
    std::vector<std::string> triggers;
    // Both count from 1. In "IF x==y GOTO nowhere" the GOTO follows eight characters, so its
    // column is 9.
    std::size_t line, column; // of the finding in `triggers`
    // Must give no finding of any kind, so a new row has to define the labels it jumps to, set the
    // variables it reads and close its messages.
    std::vector<std::string> clean;
};

// Rows sit close to the limits they test. "REM " and 251 more characters make 255 and pass, while
// 260 more are reported at column 256, the first one too many. Where a jump target or label is
// built from a parameter or a variable, as in GOTO %1 or :%$PLACE%, the clean script shows that no
// missing label may be claimed. A new rule can make older clean scripts fail, since each is held
// against all the rules.
const RuleCase ruleCases[] = {
    {"unknown-command", {"WAITOPN 10 Notepad"}, 1, 1, {"WAITOPEN 10 Notepad", "cmd /c dir", "SETUP.EXE"}},
    {"unknown-command", {"  gotoo done", ":done"}, 1, 3, {"GOTO done", ":done", "notepad readme.txt"}},
    {"unknown-command", {"SHWO 10:10 Notepad"}, 1, 1, {"SHOW 10:10 Notepad", "SET $CMD=notepad", "%$CMD% x"}},
    {"tab-after-command", {"CD\tC:\\"}, 1, 3, {"CD C:\\", "notepad\tx"}},
    {"missing-label", {"GOTO Retyr", ":retry"}, 1, 1, {"GOTO Retry", ":retry"}},
    {"missing-label", {"IF x==y GOTO nowhere"}, 1, 9, {"SET $NEXT=x", "IF x==y GOTO %1", "GOTO %$NEXT%"}},
    {"missing-label", {"GOTO end"}, 1, 1, {"SET $PLACE=x", "GOTO end", ":%$PLACE%"}},
    {"duplicate-label", {":top", "WAIT 1", ":TOP"}, 3, 1, {":top", "WAIT 1", ":bottom"}},
    {"unreachable", {"EXIT", "SET $A=1", ":later"}, 2, 1, {"EXIT", "; a comment", ":later", "SET $A=1"}},
    {"unreachable", {"GOTO on", "WAIT 1", ":on"}, 2, 1, {"IF x==y GOTO on", "WAIT 1", ":on"}},
    {"unclosed-message", {"WAIT 1", "MESSAGE Hello", "text"}, 2, 1, {"MESSAGE Hello", "text", "."}},
    {"unclosed-message", {"IF x==x MESSAGE Hello", "text"}, 1, 9, {"MESSAGE", ".OK,5"}},
    {"end-line", {"MESSAGE", "text", ".ASK"}, 3, 1, {"MESSAGE", "text", ".ASK $NAME"}},
    {"end-line", {"MESSAGE", ".Continue,later"}, 2, 1, {"MESSAGE", ".Continue,2"}},
    {"end-line", {"MESSAGE", ".CHOICE Y,N#30"}, 2, 1, {"MESSAGE", ".CHOICE Y,N-,$C,#30"}},
    {"end-line", {"MESSAGE", ".CHOICE YES,NO"}, 2, 1, {"MESSAGE", ".CHOICE 1,2,3,4,5,6,7,8,9"}},
    {"message-include", {"MESSAGE", "@", "."}, 2, 1, {"MESSAGE", "@C:\\LOGS\\BACKUP.TXT", "."}},
    {"if-malformed", {"IF garbage GOTO x", ":x"}, 1, 1, {"IF EXIST garbage GOTO x", ":x"}},
    {"if-malformed",
     {"IF WINDOW \"Program Manager GOTO pm", ":pm"},
     1,
     1,
     {"IF WINDOW \"Program Manager\" GOTO pm", ":pm"}},
    {"if-malformed",
     {"IF EXIST C:\\READY.FLG"},
     1,
     1,
     {"IF EXIST C:\\READY.FLG EXIT", "SET $TEST=x==x", "IF %$TEST% GOTO x", ":x"}},
    {"if-errorlevel-digits", {"IF ERRORLEVEL 100 EXIT"}, 1, 1, {"IF ERRORLEVEL 99 EXIT", "IF ERRORLEVEL 5 EXIT"}},
    {"if-errorlevel-zero", {"IF ERRORLEVEL 0 EXIT"}, 1, 1, {"IF ERRORLEVEL 1 EXIT", "IF NOT ERRORLEVEL 1 EXIT"}},
    {"if-empty-parameter", {"IF %1==yes EXIT"}, 1, 1, {"SET $A=no", "IF x%1==xyes EXIT", "IF %$A%==yes EXIT"}},
    {"if-blank-equals", {"SET $A=5", "IF %$A% == 5 EXIT"}, 2, 1, {"SET $A=5", "IF %$A%==5 EXIT"}},
    {"if-then-part",
     {"IF EXIST GOTO done", ":done"},
     1,
     1,
     {"IF EXIST GOTO.TXT GOTO done", "IF WINDOW Print GOTO done", ":done"}},
    {"if-message",
     {"IF x==y MESSAGE Hello", "text", "."},
     1,
     9,
     {"IF x==y GOTO m", "EXIT", ":m", "MESSAGE Hello", "."}},
    {"number-argument", {"WAIT soon"}, 1, 1, {"WAIT 5", "WAIT offline", "WAIT ONCE", "WAIT $10"}},
    {"number-argument", {"SET $N=1", "INC $N two"}, 2, 1, {"SET $N=1", "INC $N -2"}},
    {"number-argument", {"MESSAGE", ".CHOICE Y,N,#soon"}, 2, 1, {"MESSAGE", ".CHOICE Y,N,#30"}},
    {"show-placement", {"SHOW 10: Notepad"}, 1, 1, {"SHOW 10:10 Notepad", "SHOW 0:0"}},
    {"show-placement", {"SHOW 10:10 FULL Notepad"}, 1, 1, {"SHOW FULL Notepad", "SHOW 10:10:50:50 Notepad"}},
    {"number-title", {"WAITCLOSE 30"}, 1, 1, {"WAITCLOSE 30 Notepad", "WAITOPEN Notepad"}},
    {"quoted-title", {"CLOSE \"Notepad\""}, 1, 1, {"CLOSE Notepad", "IF WINDOW \"Note pad\" CLOSE Note pad"}},
    {"quoted-title", {"WAITOPEN 10 'Notepad'"}, 1, 1, {"WAITOPEN 10 Notepad"}},
    {"set-syntax", {"SET $A = 1"}, 1, 1, {"SET $A=1", "SET $B= 1"}},
    {"set-syntax", {"SET $A"}, 1, 1, {"SET $A=", "SET=$A=1"}},
    {"set-builtin", {"SET $VER=3"}, 1, 1, {"SET $TIME=12:00:00", "SET $VERSION=3"}},
    {"unset-variable", {"COPY %$SORCE% D:\\X"}, 1, 6, {"SET $SOURCE=A", "COPY %$SOURCE% %$$SHARED% %TEMP%\\X"}},
    {"unset-variable", {"INC $COUNT"}, 1, 1, {"SET $COUNT=0", "INC $count", "IF EXIST x COPY %$FILE% %$P1%"}},
    {"unset-variable", {"MESSAGE", "Hello %$USER%", "."}, 2, 7, {"MESSAGE", ".ASK $USER", "SET $A=%$USER%"}},
    {"line-too-long", {"REM " + std::string(260, 'x')}, 1, 256, {"REM " + std::string(251, 'x')}},
    {"number-title", {"WAITOPEN 10s Notepad"}, 1, 1, {"WAITOPEN 10 Notepad", "WAITOPEN 7zip Manager"}},
    {"if-number-compare",
     {"SET $ANS=x", "IF %$ANS%==>no GOTO x", ":x"},
     2,
     1,
     {"SET $N=5", "IF %$N%==>10 GOTO x", "IF %$N%==>%$N% GOTO x", ":x"}},
    {"unclosed-reference",
     {"SET $SRC=a", "COPY %$SRC D:\\"},
     2,
     6,
     {"SET $SRC=a", "COPY %$SRC% D:\\", "; 50%off", "MESSAGE 100% done", "."}},
    {"missing-argument", {"RUN"}, 1, 1, {"RUN notepad.exe"}},
    {"missing-argument", {"CLOSE"}, 1, 1, {"CLOSE Notepad"}},
    {"missing-argument", {"  QUIT"}, 1, 3, {"QUIT Notepad"}},
    {"missing-argument", {"SET $D=1/2", "SPLIT $D"}, 2, 1, {"SET $D=1/2", "SPLIT $D /"}},
    {"inc-not-number", {"SET $N=abc", "INC $N"}, 2, 1, {"SET $N=abc", "SET $N=0", "INC $N"}},
    {"inc-not-number", {"SET $N=abc", "INC $N"}, 2, 1, {"SET $N=abc", "MESSAGE", ".ASK $N", "INC $N"}},
    {"foreign-command", {"ECHO Hello"}, 1, 1, {"ECHOES.EXE", "MESSAGE Hello", "."}},
    {"foreign-command", {"pause"}, 1, 1, {"WAIT 5"}},
    {"foreign-command", {"CALL OTHER.SCR"}, 1, 1, {"zemok.exe OTHER.SCR"}},
    {"foreign-command", {"CLS"}, 1, 1, {"CLOSE Notepad"}},
    {"foreign-command", {"START notepad"}, 1, 1, {"RUN notepad"}},
    {"end-line", {"MESSAGE", ".CHOICE YES,-"}, 2, 1, {"MESSAGE", ".CHOICE A,-"}},
    {"unknown-rule",
     {"; zemok-check disable=unkown-command", "WAIT 1"},
     1,
     23,
     {"; zemok-check disable=unknown-command", "WAITOPN 10 Notepad"}},
};

// Several rows share a rule name, so the first script line is added to tell them apart in a
// failure.
std::string where(const RuleCase& row) { return std::string(row.rule) + ": " + row.triggers.front(); }

TEST(CheckerRules, EachRuleFindsItsLineAndLeavesItsCleanScriptAlone) {
    for (const RuleCase& row : ruleCases) {
        check::Findings found = checkBytes(crlfScript(row.triggers));
        // Takes the first finding of this rule in the order reported, so a row whose script breaks
        // the rule twice must give the position of the earlier one.
        auto hit =
            std::find_if(found.begin(), found.end(), [&](const check::Finding& f) { return f.rule == row.rule; });
        // Has to be an ASSERT because hit is dereferenced next. It ends the whole test, so rows
        // after a failing one are not tried.
        ASSERT_NE(hit, found.end()) << where(row);
        EXPECT_EQ(hit->line, row.line) << where(row);
        EXPECT_EQ(hit->column, row.column) << where(row);
        check::Findings clean = checkBytes(crlfScript(row.clean));
        // The text after << is evaluated only when the check fails, which means clean has a
        // finding and front() is valid.
        EXPECT_TRUE(clean.empty()) << where(row) << ": the clean script gives " << clean.front().rule << " "
                                   << clean.front().text;
    }
}

TEST(CheckerRules, EveryRuleIsInTheCatalogueAndHasItsSectionInTheReference) {
    // The path starts at the source directory set by the build, so the test does not depend on
    // where it is run. If the file cannot be opened, headings stays empty and each catalogue rule
    // is reported as having no section.
    std::ifstream doc(ZEMOK_SOURCE_DIR "/docs/language.md");
    std::set<std::string> headings;
    // Only third-level headings count, and the rest of the line must equal the rule name exactly:
    // "### missing-label" gives "missing-label", while a trailing blank would make the lookup
    // fail.
    for (std::string line; std::getline(doc, line);)
        if (line.rfind("### ", 0) == 0) headings.insert(line.substr(4));
    // The two loops look at different lists. Rules named in the table above must be known to the
    // checker, and rules in the catalogue must have a heading in the reference, so adding a rule
    // to the catalogue means writing its section too.
    for (const RuleCase& row : ruleCases)
        EXPECT_TRUE(check::isKnownRule(row.rule)) << row.rule;
    for (const check::RuleInfo& rule : check::ruleCatalog())
        EXPECT_TRUE(headings.count(std::string(rule.name))) << rule.name << " has no section";
}

// A "did you mean" names the word, and its fix writes it in place of the slip.
TEST(CheckerRules, AHintNamesTheWordItsFixWrites) {
    // A fix is a column counted from 1, the number of characters to replace, and the new text. For
    // "GOTO :done" it is {6, 5, "done"}: five characters come before the name, and the five
    // replaced include the colon.
    struct Hint {
        std::vector<std::string> script;
        const char* rule;
        const char* says;
        check::Fix fix;
    } hints[] = {
        {{"  WAITOPN 10 Notepad"}, "unknown-command", "Did you mean WAITOPEN?", {3, 7, "WAITOPEN"}},
        {{"GOTO :done", ":done"}, "missing-label", "The colon is part of the name here", {6, 5, "done"}},
        {{"GOTO Retyr", ":retry"}, "missing-label", "Did you mean RETRY?", {6, 5, "RETRY"}},
        {{"IF EXISTS C:\\A GOTO x", ":x"}, "if-malformed", "Did you mean EXIST?", {4, 6, "EXIST"}},
        {{"IF NOT ERRORLEVL 1 EXIT"}, "if-malformed", "Did you mean ERRORLEVEL?", {8, 9, "ERRORLEVEL"}},
    };
    for (const Hint& hint : hints) {
        check::Findings found = checkBytes(crlfScript(hint.script));
        // Exactly one finding is allowed, so the slip must not set off a second rule. The ASSERT
        // also guards the found[0] below.
        ASSERT_EQ(found.size(), 1u) << hint.script[0];
        EXPECT_EQ(found[0].rule, hint.rule) << hint.script[0];
        // The hint is only part of the message, so it is searched for and not compared whole.
        EXPECT_NE(found[0].text.find(hint.says), std::string::npos) << found[0].text;
        // A finding may come without a fix, so its presence is tested before it is dereferenced.
        ASSERT_TRUE(found[0].fix) << hint.script[0];
        EXPECT_EQ(found[0].fix->column, hint.fix.column) << hint.script[0];
        EXPECT_EQ(found[0].fix->length, hint.fix.length) << hint.script[0];
        EXPECT_EQ(found[0].fix->text, hint.fix.text) << hint.script[0];
    }
}

// A disable comment silences its rules on the next line only; disable-file on every line.
TEST(CheckerRules, DisableCommentsSilenceTheRulesTheyName) {
    std::vector<std::string> script = {"; zemok-check disable=unknown-command, missing-label",
                                       "WAITOPN 1 x",
                                       "WAITOPN 2 x",
                                       ";zemok-check disable-file=unreachable",
                                       "EXIT",
                                       "WAIT 1"};
    check::Findings found = checkBytes(crlfScript(script));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rule, "unknown-command");
    EXPECT_EQ(found[0].line, 3u);
    check::CheckOptions options;
    options.disabledRules = {"unknown-command"};
    EXPECT_TRUE(check::checkScript(std::make_unique<MemoryFile>(crlfScript(script)), options).empty());
}

struct LoadCase {
    const char* what;
    // A std::string and not a C string, because the "no text" row contains zero bytes; its
    // explicit length keeps them from ending the text early.
    std::string bytes;
};

TEST(CheckerRules, AFileTheInterpreterRefusesIsOneErrorAndNothingElse) {
    // The first row has a misspelt command and a jump to no label, yet only the refusal may be
    // reported. In the last row the euro sign exists in code page 1252 and the Chinese character
    // does not, so one character that cannot be converted refuses the whole file.
    const LoadCase cases[] = {
        {"LF line ends", "WAITOPN x\nGOTO nowhere\n"},
        {"CR line ends", "WAIT 1\rWAIT 2\r"},
        {"no text", std::string("MZ\x90\0\x03\0\0\0\x04\0\r\n", 13)},
        {"too short", "X"},
        {"empty", ""},
        {"UTF-8 with a character outside code page 1252", "REM \xe2\x82\xac\r\nMD C:\\\xe4\xb8\xad\r\n"},
    };
    for (const LoadCase& row : cases) {
        check::Findings found = checkBytes(row.bytes);
        ASSERT_EQ(found.size(), 1u) << row.what;
        EXPECT_EQ(found[0].rule, "file-load") << row.what;
        EXPECT_EQ(found[0].severity, check::Severity::error) << row.what;
        // The refusal is an error and not a warning, so a script that was never checked cannot end
        // with the code of a passing one.
        EXPECT_EQ(check::exitCodeOf(found), 2) << row.what;
    }
    // Past the first line end, LF and CR alone end lines too, as the interpreter reads them.
    EXPECT_TRUE(checkBytes("WAIT 1\r\nWAIT 2\nWAIT 3\rWAIT 4").empty());
}

// A UTF-8 script is checked as the interpreter runs it: the byte-order mark is no part of line 1,
// and a line's columns count characters, not bytes.
TEST(CheckerRules, AUtf8ScriptIsCheckedAsItRuns) {
    const std::string mark = "\xef\xbb\xbf";
    // The same script runs with the mark and without it, so UTF-8 must be recognised either way
    // and the column must not move.
    for (const std::string& head : {mark, std::string()}) {
        // The letter \xc3\xbc takes two bytes. Counting bytes would put the GOTO at column 19, and
        // counting the mark as well would move it further.
        check::Findings found = checkBytes(head + "IF EXIST C:\\B\xc3\xbcro GOTO nowhere\r\n");
        ASSERT_EQ(found.size(), 1u) << (head.empty() ? "without" : "with") << " the mark";
        EXPECT_EQ(found[0].rule, "missing-label");
        EXPECT_EQ(found[0].column, 18u); // the GOTO after the 17 characters of "IF EXIST C:\Büro "
    }
    // 4 + 250 + 1 characters reach the limit of 255 exactly. Measured in bytes, or with the mark
    // included, the line would be reported as too long.
    check::Findings cut = checkBytes(mark + "REM " + std::string(250, 'x') + "\xc3\xbc\r\n");
    EXPECT_TRUE(cut.empty()) << cut.front().rule << ": 255 characters, 256 bytes";
    EXPECT_EQ(rulesOf(checkBytes(mark + "\xe4\xb8\xad\r\n")), std::set<std::string>{"file-load"});
}

// The checker reads no further than memory mode holds; a streaming run reads on and may find a
// label there, so a GOTO is no error then, while a label missing from a script read whole still is.
TEST(CheckerRules, ALabelPastTheLinesReadIsNotCalledMissing) {
    std::vector<std::string> lines = {"GOTO far"};
    lines.resize(16390, "REM");
    lines.push_back(":far");
    check::Findings found = checkBytes(crlfScript(lines));
    // The set comparison also proves that missing-label is absent, not just that file-load is
    // present.
    EXPECT_EQ(rulesOf(found), std::set<std::string>{"file-load"}) << found.front().text;
    // The same rule is an error when a file is refused; here the script can still run, and only
    // the check is incomplete.
    EXPECT_EQ(found.front().severity, check::Severity::warning);
    // Cuts the label off along with the tail. The 16000 lines left are read to the end, so the
    // missing label is certain and reported.
    lines.resize(16000);
    EXPECT_EQ(rulesOf(checkBytes(crlfScript(lines))), std::set<std::string>{"missing-label"});
}

// No findings give 0, a warning 1 and an error 2. The last script has its warning on the line
// before its error, so the code cannot simply come from the first finding.
TEST(CheckerRules, TheExitCodeIsTheWorstFinding) {
    EXPECT_EQ(check::exitCodeOf(checkBytes(crlfScript({"WAIT 1"}))), 0);
    EXPECT_EQ(check::exitCodeOf(checkBytes(crlfScript({"WAITOPN x"}))), 1);
    EXPECT_EQ(check::exitCodeOf(checkBytes(crlfScript({"WAITOPN x", "GOTO nowhere"}))), 2);
}

} // namespace
} // namespace zemok::test
