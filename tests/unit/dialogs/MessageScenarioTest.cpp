// Whole scripts with MESSAGE on the simulated desktop: the block and its includes, and what the
// user does at the dialog (keys, typing, clicks and picks at virtual times) against its
// time-outs. A script reports what MESSAGE left with a traced REM after it. A key or click at
// T ms is handled in the program's next pass over its queue, at T + 1.
#include "base/RunEnd.h"
#include "dialogs/MessageCommand.h"
#include "dialogs/MessageDialog.h"
#include "platform/WinApiValues.h"
#include "support/CommandFixture.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace zemok::test {
namespace {

using namespace zemok::winapi;
using Lines = std::vector<std::string>;
using Prepare = std::function<void(sim::SimProcess&)>;
constexpr int list = MessageDialog::idList, edit = MessageDialog::idEdit, combo = MessageDialog::idCombo;
constexpr int button = MessageDialog::idButton;

// The script always lies at C:\S\TEST.SCR with CR LF line ends, and prepare is handed on to
// startProgram to plan what the user does. Files that a script includes must be on the desktop
// before this call, because the call runs the program.
ProgramRun runWith(sim::SimDesktop& desktop, const Lines& lines, const Prepare& prepare,
                   const std::string& switches = "") {
    desktop.addFile("C:\\S\\TEST.SCR", crlf(lines));
    // The blank goes in only after a switch: "/M" gives "/M C:\S\TEST.SCR", and no switch gives
    // the bare path without a leading blank.
    return startProgram(desktop, switches + (switches.empty() ? "" : " ") + "C:\\S\\TEST.SCR", prepare);
}

// Without any box this gives an empty text, so a comparison fails with a readable message; back()
// on an empty vector would be undefined.
std::string lastBox(const ProgramRun& run) { return run.process->boxes.empty() ? "" : run.process->boxes.back().text; }

// An end line or an include counts only when its "." or "@" is the first character, so "
// .indented" and "  @ x  " stay text. The eight expected lines are two from the block, four from
// NOTE.TXT, then the empty and the "@ x" line. MISSING.TXT and UNIX.TXT, which has no CR LF line
// ends, add nothing, and an empty line becomes one blank.
TEST(MessageScenario, BlockLinesAreExpandedAndAnIncludedFileIsTakenLiterally) {
    // Both ways of reading the script, from the file and from memory with /M, must give the same
    // block, so every check names the switches it ran with.
    for (const char* switches : {"", "/M"}) {
        sim::SimDesktop desktop;
        desktop.addFile("C:\\S\\NOTE.TXT", "File %$X% line\r\n\r\n.not an end\r\n@not an include\r\n");
        desktop.addFile("C:\\S\\UNIX.TXT", "lines\nend in LF\n");
        ProgramRun run = runWith(
            desktop,
            {"SET $X=value", "TRACE", "MESSAGE Caption %$X%", "Hello %$X%", " .indented", "@C:\\S\\NOTE.TXT",
             "@C:\\S\\MISSING.TXT", "@C:\\S\\UNIX.TXT", "", "  @ x  ", ".", "REM %$ERRORLEVEL%"},
            [](sim::SimProcess&) {}, switches);
        // This must be an ASSERT, since the next line takes the first dialog and would read past
        // the end if none was shown.
        ASSERT_EQ(run.process->dialogs.size(), 1u) << switches;
        sim::RecordedDialog& d = run.process->dialogs[0];
        EXPECT_EQ(d.controls[list].lines, (Lines{"Hello value", " .indented", "File %$X% line", " ", ".not an end",
                                                 "@not an include", " ", "  @ x  "}))
            << switches;
        EXPECT_EQ(d.caption, "Caption value") << switches;
        EXPECT_EQ(d.controls[button].text, "OK") << switches;
        // The block's lines were never run: only the command and the line after the end were traced.
        EXPECT_EQ(run.boxTexts(), (Lines{"MESSAGE Caption value", "REM 0"})) << switches;
        EXPECT_EQ(run.exitCode, 0) << switches;
    }
}

// The end line follows the command at once, so the block is empty, yet the dialog still appears.
// The user does nothing here and the dialog ends by itself.
TEST(MessageScenario, WithoutArgumentTheCaptionIsMessageAndAnEmptyBlockShowsNoLines) {
    sim::SimDesktop desktop;
    ProgramRun run = runWith(desktop, {"MESSAGE", "."}, [](sim::SimProcess&) {});
    ASSERT_EQ(run.process->dialogs.size(), 1u);
    EXPECT_EQ(run.process->dialogs[0].caption, "MESSAGE");
    EXPECT_TRUE(run.process->dialogs[0].controls[list].lines.empty());
}

TEST(MessageScenario, ABlockThatRunsToTheEndOfTheScriptShowsNothingAndEndsTheProgram) {
    struct Case {
        const char* commandLine;
        const char* script;
    } cases[] = {{"C:\\S\\TEST.SCR", "MESSAGE Never\r\nline one\r\nline two\r\n"},
                 {"/M C:\\S\\TEST.SCR", "MESSAGE Never\r\nline one\r\n"},
                 {"/C MESSAGE Never", ""}}; // command mode has no lines to read
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        desktop.addFile("C:\\S\\TEST.SCR", c.script);
        ProgramRun run = startProgram(desktop, c.commandLine);
        EXPECT_TRUE(run.process->dialogs.empty()) << c.commandLine;
        EXPECT_TRUE(run.process->boxes.empty()) << c.commandLine;
        EXPECT_EQ(run.exitCode, exitcode::messageNotClosed) << c.commandLine;
        EXPECT_FALSE(run.window->interpreter().state.messageLines) << c.commandLine;
    }
}

// The error level follows the value the variable holds after the dialog, not the way the dialog
// was left: Esc gives 0 when the old value was "old" and 2 when it was empty. Blanks alone count
// as empty for the error level but are still stored as typed.
TEST(MessageScenario, AQuestionStoresTheAnswerAndReportsAnEmptyOne) {
    struct Case {
        const char* what;
        const char* before; // the variable's value before the dialog
        Prepare user;
        const char* after; // REM <errorlevel>[<value>]
    } cases[] = {
        {"answered", "old",
         [](sim::SimProcess& p) {
             // Typing replaces the text the field starts with. Were it appended, the script would
             // report [oldAnna] instead of [Anna].
             p.typeAt(1000, "Anna");
             p.keyAt(1100, VK_RETURN);
         },
         "REM 0[Anna]"},
        {"answered with blanks", "old",
         [](sim::SimProcess& p) {
             p.typeAt(1000, "  ");
             p.keyAt(1100, VK_RETURN);
         },
         "REM 2[  ]"},
        {"the button clicked", "",
         [](sim::SimProcess& p) {
             p.typeAt(1000, "Bo");
             p.clickAt(1100, button);
         },
         "REM 0[Bo]"},
        {"cancelled with Esc", "old",
         [](sim::SimProcess& p) {
             p.typeAt(1000, "new");
             p.keyAt(1100, VK_ESCAPE);
         },
         "REM 0[old]"},
        {"an empty value cancelled", "", [](sim::SimProcess& p) { p.keyAt(1100, VK_ESCAPE); }, "REM 2[]"},
        {"accepted as it was", "old", [](sim::SimProcess&) {}, "REM 0[old]"},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        // TRACE comes after the block, so the box read below is that of the REM and not that of
        // the MESSAGE. The block asks for $name and the REM reads $NAME, which also shows that
        // case does not matter in a variable's name.
        ProgramRun run = runWith(desktop,
                                 {std::string("SET $NAME=") + c.before, "MESSAGE Who?", "Your name:", ".ask $name",
                                  "TRACE", "REM %$ERRORLEVEL%[%$NAME%]"},
                                 c.user);
        EXPECT_EQ(lastBox(run), c.after) << c.what;
        ASSERT_EQ(run.process->dialogs.size(), 1u) << c.what;
        sim::RecordedDialog& d = run.process->dialogs[0];
        EXPECT_EQ(d.texts[edit], c.before) << c.what; // the field starts with the value
        EXPECT_FALSE(d.controls[combo].visible) << c.what;
        EXPECT_TRUE(d.controls[edit].visible && d.controls[button].visible) << c.what;
        // A zero here means the typed characters are shown as they are; the password question
        // below is the counterpart, with '*'.
        EXPECT_EQ(d.controls[edit].passwordChar, 0) << c.what;
    }
}

// Nothing in the end line but the variable's name asks for hiding, and it does so in small letters
// too. Only the display is masked: the variable gets the plain text, as the traced REM proves.
TEST(MessageScenario, APasswordQuestionHidesWhatIsTypedAndStoresIt) {
    sim::SimDesktop desktop;
    ProgramRun run =
        runWith(desktop, {"MESSAGE Login", ".ASK $password", "TRACE", "REM %$PASSWORD%"}, [](sim::SimProcess& p) {
            p.typeAt(1000, "s3cret");
            p.keyAt(2000, VK_RETURN);
        });
    EXPECT_EQ(run.process->dialogs[0].controls[edit].passwordChar, '*');
    EXPECT_EQ(lastBox(run), "REM s3cret");
}

// One choice dialog, given by its end line and what the user does. The error level expected is the
// chosen item's place in the script's list, counted from 1, with a tenth item giving 1 again.
struct ChoiceCase {
    const char* what;
    const char* endLine;
    Prepare user;
    std::int16_t errorLevel;
    // The end time tells apart results that share an error level: an ignored key that runs into
    // the time-out #10 leaves 1 at 10001, while a first item chosen by a key at 3000 would leave 1
    // at 3001.
    std::uint64_t endedAtMs;
};

// Runs each case on a desktop of its own and checks both the error level and the moment the dialog
// closed. $C_KEY is set for all of them, so an item $C is listed under the label "Quit" wherever a
// case uses it.
void checkChoices(const std::vector<ChoiceCase>& cases) {
    for (const ChoiceCase& c : cases) {
        sim::SimDesktop desktop;
        ProgramRun run = runWith(
            desktop, {"SET $C_KEY=Quit", "MESSAGE Pick one", "Y or N?", c.endLine, "TRACE", "REM %$ERRORLEVEL%"},
            c.user);
        EXPECT_EQ(lastBox(run), "REM " + std::to_string(c.errorLevel)) << c.what;
        ASSERT_EQ(run.process->dialogs.size(), 1u) << c.what;
        EXPECT_EQ(run.process->dialogs[0].endedAtMs, c.endedAtMs) << c.what;
    }
}

TEST(MessageScenario, AChoiceClosesOnTheFirstAcceptedKey) {
    // Makes the user's part of a case from a key code. The inner lambda holds k by value because
    // it runs long after this call has returned.
    auto key = [](unsigned k) { return [k](sim::SimProcess& p) { p.keyAt(3000, k); }; };
    checkChoices({
        {"a key of the list", ".CHOICE Y,N,#30", key('N'), 2, 3001},
        {"a hidden item's key", ".CHOICE A,B-", key('B'), 2, 3001},
        {"Esc for $C", ".CHOICE Y,N,$C", key(VK_ESCAPE), 3, 3001},
        {"Shift is any other key", ".CHOICE Y,N,$A", key(VK_SHIFT), 3, 3001},
        {"Enter without $E is any other key", ".CHOICE Y,$A", key(VK_RETURN), 2, 3001},
        // A character never operates the list: Q chooses $A, not the entry "Quit" of $C.
        {"a letter that begins a label", ".CHOICE X,$A,$C", key('Q'), 2, 3001},
        {"the tenth item reads as the first", ".CHOICE 1,2,3,4,5,6,7,8,9,Z", key('Z'), 1, 3001},
        {"a key not in the list is ignored until the time-out", ".CHOICE Y,N,#10", key('X'), 1, 10001},
        {"the time-out leaves 1", ".CHOICE 1,2,3,4,5,6,7,8,9,#5", [](sim::SimProcess&) {}, 1, 5001},
    });
}

// The error level comes from the order in the script and not from the sorted list on screen. N
// sorts before Quit and Y, yet picking it gives 2, its place in "Y,N,$C"; Quit gives 3 for $C.
TEST(MessageScenario, AChoiceClosesOnAPickFromItsList) {
    // The entry is kept as a pointer, so callers must pass text that outlives the run, such as the
    // literals below.
    auto pick = [](const char* entry) { return [entry](sim::SimProcess& p) { p.pickAt(4000, combo, entry); }; };
    checkChoices({
        {"a key's entry", ".CHOICE Y,N,$C,#30", pick("N"), 2, 4001},
        {"a label's entry", ".CHOICE Y,N,$C,#30", pick("Quit"), 3, 4001},
    });
}

TEST(MessageScenario, AChoiceListsItsVisibleItemsSortedWithTheirLabels) {
    sim::SimDesktop desktop;
    // Five items give four entries: the minus after X hides it from the list, though such an
    // item's key would still be accepted. The key Y only ends the dialog, which has no time-out of
    // its own in its end line.
    ProgramRun run = runWith(desktop, {"SET $E_KEY=Accept all the changes", "MESSAGE m", ".CHOICE Y,n,$E,$S,X-"},
                             [](sim::SimProcess& p) { p.keyAt(1000, 'Y'); });
    sim::RecordedDialog& d = run.process->dialogs[0];
    // The small n is listed as a capital, and the label of $E is cut to its first eight
    // characters, "Accept a". $S has no label set and shows "- Space", which sorts before the
    // letters because of its minus sign.
    EXPECT_EQ(d.controls[combo].lines, (Lines{"- Space                 S", "Accept a                E", "N  ", "Y  "}));
    EXPECT_EQ(d.focus, combo);
    // No entry may be selected at the start, or the dialog would seem to offer a default answer
    // that the script never named.
    EXPECT_EQ(d.controls[combo].selection, -1);
    EXPECT_FALSE(d.controls[edit].visible || d.controls[button].visible);
}

// An end line holds a button label, a time-out in seconds, or both. ".Continue,3" closes at 3001
// with the button "Continue", a bare "." waits twenty seconds, and ".0" sets no limit, so that
// dialog is still open for the Enter at 500000. However it ends, the error level is 0.
TEST(MessageScenario, APlainMessageEndsAtItsTimeOutOrEarlierByEnterOrItsButton) {
    struct Case {
        const char* what;
        const char* endLine;
        Prepare user;
        std::uint64_t endedAtMs;
    } cases[] = {
        {"twenty seconds", ".", [](sim::SimProcess&) {}, 20001},
        {"its own time-out", ".Continue,3", [](sim::SimProcess&) {}, 3001},
        {"Enter before the time-out", ".Continue,30", [](sim::SimProcess& p) { p.keyAt(2000, VK_RETURN); }, 2001},
        {"the button", ".Continue,30", [](sim::SimProcess& p) { p.clickAt(2500, button); }, 2501},
        {"Esc does nothing", ".Continue,3", [](sim::SimProcess& p) { p.keyAt(1000, VK_ESCAPE); }, 3001},
        {"no time limit", ".0", [](sim::SimProcess& p) { p.keyAt(500000, VK_RETURN); }, 500001},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        ProgramRun run = runWith(desktop, {"MESSAGE m", "one line", c.endLine, "TRACE", "REM %$ERRORLEVEL%"}, c.user);
        EXPECT_EQ(lastBox(run), "REM 0") << c.what;
        ASSERT_EQ(run.process->dialogs.size(), 1u) << c.what;
        sim::RecordedDialog& d = run.process->dialogs[0];
        EXPECT_EQ(d.endedAtMs, c.endedAtMs) << c.what;
        EXPECT_TRUE(d.visible) << c.what; // on screen for the whole wait
        EXPECT_FALSE(d.controls[edit].visible || d.controls[combo].visible) << c.what;
        // No timer may be left in the state once the dialog is gone, also when Enter or the button
        // came first; a leftover one could still fire while later lines run.
        EXPECT_EQ(run.window->interpreter().state.timerId, 0u) << c.what;
    }
}

// A dialog never appears with the controls of another kind, not even for a moment: the user (or
// a program reading the dialog) sees only the kind's own from the start.
TEST(MessageScenario, EachKindAppearsWithOnlyItsOwnControls) {
    // The key is one that ends this kind of dialog: Enter for a plain message and a question, an
    // item's own key for a choice.
    struct Case {
        const char* endLine;
        unsigned key;
        std::vector<int> shown;
    } cases[] = {
        {".Continue,30", VK_RETURN, {list, button}},
        {".ASK $X", VK_RETURN, {list, edit, button}},
        {".CHOICE Y,N,#30", 'Y', {list, combo}},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        unsigned key = c.key;
        ProgramRun run =
            runWith(desktop, {"MESSAGE m", "one line", c.endLine}, [key](sim::SimProcess& p) { p.keyAt(1000, key); });
        ASSERT_EQ(run.process->dialogs.size(), 1u) << c.endLine;
        // If the dialog was never shown, the empty list stands in and the comparison fails with
        // both lists printed, where value() would throw.
        std::vector<int> shown = run.process->dialogs[0].shownWith.value_or(std::vector<int>{});
        // Both lists are sorted, because the rule is about which controls are shown and not about
        // their order or the values of their ids.
        std::sort(shown.begin(), shown.end());
        std::vector<int> expected = c.shown;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << c.endLine;
    }
}

TEST(MessageScenario, TheListCannotBeSelectedIn) {
    sim::SimDesktop desktop;
    ProgramRun run = runWith(desktop, {"MESSAGE m", "hello", "world", ".Fine,5"}, [](sim::SimProcess& p) {
        // A list box would normally select on a click, or jump to "hello" and "world" on their
        // first letters. Here the selection must stay at -1, and the end at 5001 shows that none
        // of the three inputs closed the dialog either.
        p.clickAt(1000, list);
        p.keyAt(1500, 'H');
        p.keyAt(1600, 'W');
    });
    sim::RecordedDialog& d = run.process->dialogs[0];
    EXPECT_EQ(d.controls[list].selection, -1);
    EXPECT_EQ(d.focus, list);
    EXPECT_TRUE(d.controls[list].caretHidden);
    EXPECT_EQ(d.endedAtMs, 5001u);
    EXPECT_EQ(d.texts[button], "Fine");
}

TEST(MessageScenario, AnUnreadableBlockLineEndsTheRunAndShowsNothing) {
    // A source that gives no line but does not claim to be at its end. That pair of answers is
    // what sets a failed read apart from a script that simply ran out.
    struct FailingSource : LineSource {
        bool nextLine(ShortString&) override { return false; }
        bool atEnd() override { return false; }
        void rewind() override {}
    } failing;
    // The command is called directly, without a program around it, because a script on the
    // simulated desktop would bring its own line source and not the failing one.
    CommandFixture f;
    ParsedLine line;
    line.line = "MESSAGE x";
    line.parseLine(false);
    RunControl control;
    CommandContext ctx{f.interpreter, line, line.line, failing, control};
    EXPECT_EQ(runMessage(ctx), Flow::EndRun);
    EXPECT_TRUE(f.process.dialogs.empty());
    // The block was begun before the read failed, so its lines must be given up here as well.
    EXPECT_FALSE(f.interpreter.state.messageLines);
}

// A read that fails part-way through an included file keeps the lines before it.
TEST(MessageScenario, AnIncludeWhoseReadFailsKeepsTheLinesBeforeIt) {
    sim::SimDesktop desktop;
    std::string text;
    for (int i = 0; i < 3000; ++i) // about 32,000 bytes, several reads of the file
        text += "line " + std::to_string(i) + "\r\n";
    desktop.addFile("C:\\S\\BAD.TXT", text);
    // The limit cuts the file off within its first third or so: 10,000 of about 32,000 bytes hold
    // the first 1,010 lines. The exact count shown depends on the size of each read, so the checks
    // below do not fix it.
    desktop.file("C:\\S\\BAD.TXT")->readableBytes = 10000; // past the type check's first 720
    ProgramRun run = runWith(desktop, {"MESSAGE m", "@C:\\S\\BAD.TXT", "after", ".1"}, [](sim::SimProcess&) {});
    ASSERT_EQ(run.process->dialogs.size(), 1u);
    const Lines& lines = run.process->dialogs[0].controls[list].lines;
    // At least one line from the file and the "after" that follows the include are needed before
    // front and back mean two different things.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "line 0");
    EXPECT_EQ(lines.back(), "after");
    // A complete file would give 3,000 lines and "after", 3,001 in all; fewer proves that the read
    // really failed on the way.
    EXPECT_LT(lines.size(), 3001u);
}

TEST(MessageScenario, ADialogWithoutTimeLimitEndsWithTheProgram) {
    struct Case {
        const char* what;
        Prepare prepare;
        int exitCode;
    } cases[] = {
        {"its window closed by another program",
         [](sim::SimProcess& p) {
             p.desktop().schedule(3000, [&p] { p.postToQueue({p.mainWindow, WM_CLOSE, 0, 0}); });
         },
         exitcode::closed},
        {"a WM_QUIT", [](sim::SimProcess& p) { p.quitAt(3000, 7); }, 7},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        ProgramRun run =
            runWith(desktop, {"MESSAGE m", "No key reaches it", ".CHOICE #0", "TRACE", "REM never"}, c.prepare);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
        ASSERT_EQ(run.process->dialogs.size(), 1u) << c.what;
        EXPECT_EQ(run.process->dialogs[0].endedAtMs, 3001u) << c.what;
        EXPECT_TRUE(run.process->boxes.empty()) << c.what; // the run did not go on
    }
}

} // namespace
} // namespace zemok::test
