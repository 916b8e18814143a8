// Whole scripts run on the simulated desktop; TRACE boxes show which lines ran, in order.
#include "base/LineList.h"
#include "base/RunEnd.h"
#include "platform/WinApiValues.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

using Lines = std::vector<std::string>;
using winapi::WM_CLOSE;

// Counts the closes the program posted to its own main window; a WM_CLOSE sent to another window
// is left out. The tests expect exactly 1: 0 would mean the run did not end itself, 2 that it
// ended twice.
int closesPosted(const ProgramRun& run) {
    int n = 0;
    for (const auto& m : run.process->posted)
        if (m.message == WM_CLOSE && m.window == run.process->mainWindow) ++n;
    return n;
}

// The TRACE line has no box of its own because tracing starts with the line after it. TRACE OFF
// does have one: a line is shown before it is run. Comment, label and empty lines are shown too,
// the empty one as an empty box.
TEST(ScriptEngineScenario, TraceShowsEveryFollowingLineInOrder) {
    sim::SimDesktop desktop;
    ProgramRun run = runScript(desktop, {"TRACE", "; note", ":Here", "", "REM x", "TRACE OFF", "REM unseen"});
    EXPECT_EQ(run.boxTexts(), (Lines{"; note", ":Here", "", "REM x", "TRACE OFF"}));
    for (const auto& box : run.process->boxes) {
        EXPECT_EQ(box.caption, "command:");
        EXPECT_EQ(box.style, winapi::MB_OK | winapi::MB_ICONINFORMATION);
        EXPECT_EQ(box.owner, run.process->mainWindow);
    }
    EXPECT_EQ(closesPosted(run), 1);
    EXPECT_EQ(run.exitCode, 0);
}

// Labels match without regard to case, so "GOTO forward" finds ":FORWARD". The run goes on after
// the label, which is why no label line appears among the boxes. "GOTO Back" aims at a line above
// it, so the search cannot simply go on from the jump to the end.
TEST(ScriptEngineScenario, GotoJumpsForwardAndBackward) {
    sim::SimDesktop desktop;
    ProgramRun run = runScript(desktop, {"TRACE", "GOTO forward", "REM skipped", ":back", "REM after back", "GOTO end",
                                         ":FORWARD", "REM after forward", "GOTO Back", ":end", "REM last"});
    EXPECT_EQ(run.boxTexts(),
              (Lines{"GOTO forward", "REM after forward", "GOTO Back", "REM after back", "GOTO end", "REM last"}));
}

// Blanks belong to the label's name. Both labels match "two words" once case is ignored, and the
// box "REM first" proves that the upper one is taken; EXIT keeps the run from reaching the second.
TEST(ScriptEngineScenario, GotoLandsAfterTheFirstOfTwoLabelsAndMatchesBlanks) {
    sim::SimDesktop desktop;
    ProgramRun run =
        runScript(desktop, {"TRACE", "GOTO two words", ":two words", "REM first", "EXIT", ":TWO WORDS", "REM second"});
    EXPECT_EQ(run.boxTexts(), (Lines{"GOTO two words", "REM first", "EXIT"}));
}

// Three boxes are expected: "REM one", the GOTO and the error. "REM two" and "REM three" are
// passed over by the search without being traced. The error's caption is the wanted label in upper
// case.
TEST(ScriptEngineScenario, MissingLabelPassesOverEveryLineThenReports) {
    for (const char* mode : {"", "/M"}) {
        sim::SimDesktop desktop;
        ProgramRun run =
            runScript(desktop, {"TRACE", "REM one", "GOTO missing", "REM two", ":other", "REM three"}, mode);
        ASSERT_EQ(run.process->boxes.size(), 3u) << mode;
        EXPECT_EQ(run.boxTexts()[1], "GOTO missing");
        const auto& box = run.process->boxes.back();
        EXPECT_EQ(box.text, "Label not found");
        EXPECT_EQ(box.caption, "MISSING");
        EXPECT_EQ(box.style, winapi::MB_OK | winapi::MB_ICONSTOP);
        EXPECT_EQ(closesPosted(run), 1);
        EXPECT_EQ(run.exitCode, exitcode::labelNotFound);
    }
}

TEST(ScriptEngineScenario, ExitEndsTheRun) {
    sim::SimDesktop desktop;
    ProgramRun run = runScript(desktop, {"TRACE", "EXIT", "REM never"});
    EXPECT_EQ(run.boxTexts(), (Lines{"EXIT"}));
    EXPECT_EQ(closesPosted(run), 1);
}

// "REM " and 251 letters make exactly 255 characters, so "EXIT" is what the cut drops. Were the
// rest taken as a line of its own, it would end the run and the box "REM next" would be missing.
TEST(ScriptEngineScenario, LongLineIsCutAndItsRestIsNotRun) {
    sim::SimDesktop desktop;
    std::string longLine = "REM " + std::string(251, 'a') + "EXIT";
    ProgramRun run = runScript(desktop, {"TRACE", longLine, "REM next"});
    ASSERT_EQ(run.process->boxes.size(), 2u);
    EXPECT_EQ(run.boxTexts()[0], longLine.substr(0, 255));
    EXPECT_EQ(run.boxTexts()[1], "REM next");
}

// The state is still readable after the run: memory mode works from the list and leaves no script
// file open.
TEST(ScriptEngineScenario, MemoryModeRunsTheSameScriptFromItsList) {
    sim::SimDesktop desktop;
    ProgramRun run = runScript(desktop, {"TRACE", "REM a", "", "GOTO x", ":x", "REM b"}, "/M");
    EXPECT_EQ(run.boxTexts(), (Lines{"REM a", "", "GOTO x", "REM b"}));
    ASSERT_TRUE(run.window->interpreter().state.memoryMode);
    EXPECT_FALSE(run.window->interpreter().state.scriptFileOpen);
}

// Memory mode knows the lines without references and steps over them in a search; each jump
// still lands where streaming mode's does, and counts the lines it passed.
TEST(ScriptEngineScenario, MemoryModeJumpsLandWhereStreamingOnesDo) {
    struct Case {
        const char* what;
        Lines script;
        Lines traced;
    } cases[] = {
        {"a label made by a reference",
         {"SET $L=two", "TRACE", "GOTO TWO", ":one", "REM not here", ":%$L%", "REM after two"},
         {"GOTO TWO", "REM after two"}},
        {"a label with blanks and tabs around it",
         {"TRACE", "GOTO x", "REM skipped", " \t:  X \t", "REM after x"},
         {"GOTO x", "REM after x"}},
        {"a label that is the last line", {"TRACE", "GOTO end", "REM skipped", ":end"}, {"GOTO end"}},
        {"a label passed by an earlier search",
         {"TRACE", "GOTO b", ":a", "REM at a", "EXIT", ":b", "GOTO a"},
         {"GOTO b", "GOTO a", "REM at a", "EXIT"}},
        {"lines with references that run again, with the values of each pass",
         {"SET $I=1", "TRACE", ":top", "REM pass %$I%.", "INC $I", "IF %$I%==>3 EXIT", "GOTO top"},
         {":top", "REM pass 1.", "INC $I", "IF 2==>3 EXIT", "GOTO top", "REM pass 2.", "INC $I", "IF 3==>3 EXIT",
          "EXIT"}},
    };
    for (const Case& c : cases)
        for (const char* mode : {"", "/M"}) {
            sim::SimDesktop desktop;
            ProgramRun run = runScript(desktop, c.script, mode);
            EXPECT_EQ(run.boxTexts(), c.traced) << c.what << " " << mode;
            EXPECT_EQ(closesPosted(run), 1) << c.what << " " << mode;
        }
}

// Every line a search passes over counts against the budget: the search reads from the first
// line (the GOTO itself, three REMs, the label), so the SET after it is the seventh line run.
TEST(ScriptEngineScenario, LinesASearchPassesCountAgainstTheBudget) {
    for (const char* switches : {"", "/M "})
        for (std::uint64_t budget : {6u, 7u}) {
            sim::SimDesktop desktop;
            desktop.addFile("C:\\S\\JUMP.SCR", crlf({"GOTO end", "REM 1", "REM 2", "REM 3", ":end", "SET $DONE=yes"}));
            sim::SimProcess process(desktop);
            MainWindow window(process.platform(), std::string(switches) + "C:\\S\\JUMP.SCR");
            // The budget has to be set between constructing the window and createAndSetUp, which
            // runs the script; startProgram would leave no place for it.
            window.engine().limitLines(budget);
            window.createAndSetUp();
            const VariableStore& store = *window.interpreter().state.variables;
            // findVariable gives a negative index for a name that was never set. With 6 lines the
            // budget is used up at the label, so $DONE stays unset; the seventh line sets it.
            EXPECT_EQ(store.findVariable("$DONE") >= 0, budget == 7) << switches << budget;
        }
}

// The text after /C is run as a command with no script behind it. A GOTO there finds no label and
// ends with the same box and exit code as one in a script.
TEST(ScriptEngineScenario, CommandModeRunsTheCommandLineOnce) {
    sim::SimDesktop desktop;
    ProgramRun run = startProgram(desktop, "/C GOTO nowhere");
    ASSERT_EQ(run.process->boxes.size(), 1u);
    EXPECT_EQ(run.process->boxes[0].text, "Label not found");
    EXPECT_EQ(run.process->boxes[0].caption, "NOWHERE");
    EXPECT_EQ(run.exitCode, exitcode::labelNotFound);
    EXPECT_EQ(closesPosted(run), 1);
}

TEST(ScriptEngineScenario, NonTextScriptsAreRefusedAndNothingRuns) {
    struct Case {
        const char* name;
        std::string content;
    };
    // The length 11 is five letters, CR LF and four control bytes; it must change along with the
    // literal.
    const Case cases[] = {
        {"LF line ends", "TRACE\nREM x\n"}, {"empty", ""}, {"binary", std::string("TRACE\r\n\x01\x02\x03\x04", 11)}};
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        desktop.addFile("C:\\S\\BAD.SCR", c.content);
        ProgramRun run = startProgram(desktop, "c:\\s\\bad.scr");
        ASSERT_EQ(run.process->boxes.size(), 1u) << c.name;
        EXPECT_EQ(run.process->boxes[0].text, "Error loading script file.") << c.name;
        EXPECT_EQ(run.process->boxes[0].caption, "C:\\S\\BAD.SCR") << c.name; // the name as given, upper-cased
        EXPECT_EQ(run.process->boxes[0].style, winapi::MB_OK | winapi::MB_ICONSTOP);
        EXPECT_EQ(closesPosted(run), 1);
    }
}

// The switch is not part of the caption, and the name keeps its lower case here, unlike that of a
// file that exists but is refused.
TEST(ScriptEngineScenario, MissingScriptIsRefusedWithTheNameFromTheCommandLine) {
    sim::SimDesktop desktop;
    ProgramRun run = startProgram(desktop, "/E nothere.scr");
    ASSERT_EQ(run.process->boxes.size(), 1u);
    EXPECT_EQ(run.process->boxes[0].caption, "nothere.scr");
}

// Two names are kept: %0 is the one typed, in upper case and without a directory, while the state
// holds the full path where the search found the file.
TEST(ScriptEngineScenario, ScriptFoundOnTheSearchPathRunsUnderItsFullName) {
    sim::SimDesktop desktop;
    desktop.addFile("C:\\WINDOWS\\HELLO.SCR", crlf({"TRACE", "REM %0"}));
    ProgramRun run = startProgram(desktop, "hello.scr");
    EXPECT_EQ(run.boxTexts(), (Lines{"REM HELLO.SCR"}));
    EXPECT_EQ(run.window->interpreter().state.scriptName.str(), "C:\\WINDOWS\\HELLO.SCR");
}

// The reference is replaced before the box is shown, so the last box carries the error level left
// after EXACT, the jump and the comment line.
TEST(ScriptEngineScenario, ControlCommandsLeaveTheErrorLevelAlone) {
    sim::SimDesktop desktop;
    ProgramRun run = runScript(desktop, {"TRACE", "EXACT", "GOTO l", ":l", "; c", "REM %$ERRORLEVEL%"});
    EXPECT_EQ(run.boxTexts().back(), "REM 0");
}

// "officE" counts as OFF because its first three letters do, in either case. Without an argument
// EXACT switches exact comparison on, the same as ON.
TEST(ScriptEngineScenario, ExactFollowsOffAnywhereInItsArgument) {
    struct Case {
        const char* line;
        bool ignoreCase;
    };
    for (Case c :
         {Case{"EXACT", false}, Case{"EXACT ON", false}, Case{"EXACT OFF", true}, Case{"EXACT officE", true}}) {
        sim::SimDesktop desktop;
        ProgramRun run = runScript(desktop, {c.line});
        EXPECT_EQ(run.window->interpreter().state.ignoreCase, c.ignoreCase) << c.line;
    }
}

// The file exists but its content cannot be read. A single box shows that the refusal comes before
// TRACE could run.
TEST(ScriptEngineScenario, UnreadableScriptIsRefusedAtTheTypeCheck) {
    sim::SimDesktop desktop;
    desktop.addFile("C:\\S\\T.SCR", crlf({"TRACE", "REM x"}));
    desktop.file("C:\\S\\T.SCR")->unreadable = true;
    ProgramRun run = startProgram(desktop, "C:\\S\\T.SCR");
    ASSERT_EQ(run.process->boxes.size(), 1u);
    EXPECT_EQ(run.process->boxes[0].text, "Error loading script file.");
}

// Streaming mode has run the lines before a failing read by then; memory mode reads first, so a
// failure part-way is a failed load and no line runs.
TEST(ScriptEngineScenario, MemoryModeReadFailurePartWayIsALoadFailureAndNothingRuns) {
    Lines lines{"TRACE"};
    for (int i = 0; i < 200; ++i)
        lines.push_back("REM line " + std::to_string(i));
    std::string text = crlf(lines);
    sim::SimDesktop desktop;
    desktop.addFile("C:\\S\\T.SCR", text);
    // Half of the bytes cover about a hundred lines. Had they been run as they were read, TRACE
    // would have put REM boxes ahead of the error.
    desktop.file("C:\\S\\T.SCR")->readableBytes = text.size() / 2;
    ProgramRun run = startProgram(desktop, "/M C:\\S\\T.SCR");
    ASSERT_EQ(run.process->boxes.size(), 1u) << run.boxTexts().back();
    EXPECT_EQ(run.process->boxes[0].text, "Error loading script file.");
    EXPECT_EQ(run.process->boxes[0].caption, "C:\\S\\T.SCR");
    EXPECT_EQ(run.process->boxes[0].style, winapi::MB_OK | winapi::MB_ICONSTOP);
    EXPECT_EQ(closesPosted(run), 1);
}

TEST(ScriptEngineScenario, MemoryModeHoldsExactlyTheLineLimit) {
    for (std::size_t count : {LineList::maxEntries, LineList::maxEntries + 1}) {
        // The two lines added below bring the script to exactly count lines. TRACE stands next to
        // last so that a full list gives one box instead of one for nearly every line.
        Lines lines(count - 2, "REM x");
        lines.push_back("TRACE");
        lines.push_back("REM last");
        sim::SimDesktop desktop;
        ProgramRun run = runScript(desktop, lines, "/M");
        Lines expected{count <= LineList::maxEntries ? "REM last" : "Error loading script file."};
        EXPECT_EQ(run.boxTexts(), expected) << count;
    }
}

// The fuzz target bounds every run: an endless loop ends after the budget, as the script's end would.
TEST(ScriptEngineScenario, ALineBudgetEndsAnEndlessLoop) {
    for (const char* switches : {"", "/M "}) {
        sim::SimDesktop desktop;
        desktop.addFile("C:\\S\\LOOP.SCR", crlf({"SET $N=0", ":A", "INC $N", "GOTO A"}));
        sim::SimProcess process(desktop);
        MainWindow window(process.platform(), std::string(switches) + "C:\\S\\LOOP.SCR");
        // A pass takes four lines: INC, GOTO, then SET and :A as the search reads from the top.
        // With 301 lines $N therefore ends near 75, well inside the bounds checked below.
        window.engine().limitLines(301);
        window.createAndSetUp();
        const VariableStore& store = *window.interpreter().state.variables;
        int n = std::stoi(std::string(store.at(store.findVariable("$N")).value.str()));
        EXPECT_GT(n, 50) << switches; // each pass takes a few lines of the 301
        EXPECT_LT(n, 301) << switches;
        // The variable is read before the message loop, the exit code after it. Running out of
        // budget gives 0, the same as reaching the script's end.
        process.runMessageLoop();
        EXPECT_EQ(process.exitCode, 0) << switches;
    }
}

} // namespace
} // namespace zemok::test
