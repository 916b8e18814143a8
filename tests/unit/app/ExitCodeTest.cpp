// The program's exit code tells how the run ended: 0 at the script's end or EXIT, EXIT's number,
// a code of its own for each way a run fails, the wParam of a quit message, and the close of a
// run that had not ended.
#include "base/RunEnd.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

struct Case {
    const char* name;
    std::string script;   // C:\S\T.SCR; empty: no such file
    const char* switches; // before the script's name
    int exitCode;
};

TEST(ExitCode, EachEndOfARunHasItsCode) {
    std::string tooMany;
    for (std::size_t i = 0; i <= LineList::maxEntries; ++i)
        tooMany += "REM x\r\n";
    const Case cases[] = {
        {"script's end", crlf({"SET $A=1"}), "", 0},
        {"EXIT", crlf({"EXIT", "REM never"}), "", 0},
        {"EXIT n", crlf({"EXIT 3010", "REM never"}), "", 3010},
        {"EXIT n as a then-part", crlf({"SET $R=7", "IF %$R%==7 EXIT %$R%"}), "", 7},
        {"EXIT hexadecimal", crlf({"EXIT $10"}), "", 16},
        {"EXIT -1", crlf({"EXIT -1"}), "", -1},
        {"EXIT n with blanks after it", crlf({"EXIT 5  "}), "", 5},
        {"EXIT no number", crlf({"EXIT later"}), "", 0},
        {"EXIT number and more", crlf({"EXIT 5 now"}), "", 0},
        {"not found", "", "", exitcode::loadFailed},
        {"no text file", "REM lf only\n", "", exitcode::loadFailed},
        {"too many lines for memory mode", tooMany, "/M", exitcode::tooManyLines},
        {"label not found", crlf({"GOTO nowhere", "REM x"}), "", exitcode::labelNotFound},
        {"label not found, memory mode", crlf({"GOTO nowhere"}), "/M", exitcode::labelNotFound},
        {"MESSAGE not closed", crlf({"MESSAGE Hi", "no end line"}), "", exitcode::messageNotClosed},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desktop;
        if (!c.script.empty()) desktop.addFile("C:\\S\\T.SCR", c.script);
        std::string commandLine = std::string(c.switches) + (*c.switches ? " " : "") + "C:\\S\\T.SCR";
        ProgramRun run = startProgram(desktop, commandLine);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
    }
}

// The file becomes unreadable while the script runs (at TRACE's box of its second line): the
// next line the run reads fails, also one of a MESSAGE block.
TEST(ExitCode, ALineThatCannotBeReadWhileTheScriptRuns) {
    std::vector<std::string> lines(300, "REM a line of the script that is read while it runs");
    lines.insert(lines.begin(), {"TRACE", "REM second"});
    for (bool inMessage : {false, true}) {
        std::vector<std::string> script = lines;
        if (inMessage) script.insert(script.begin() + 2, "MESSAGE Hi");
        sim::SimDesktop desktop;
        desktop.addFile("C:\\S\\T.SCR", crlf(script));
        ProgramRun run = startProgram(desktop, "C:\\S\\T.SCR", [&desktop](sim::SimProcess& p) {
            p.whileBoxOpen = [&desktop](const sim::RecordedBox& box) {
                if (box.text == "REM second") desktop.file("C:\\S\\T.SCR")->readableBytes = 0;
            };
        });
        EXPECT_EQ(run.exitCode, exitcode::readFailed) << inMessage;
        EXPECT_LT(run.process->boxes.size(), 300u) << inMessage;
    }
}

TEST(ExitCode, CommandModeGivesEXITsNumber) {
    sim::SimDesktop desktop;
    EXPECT_EQ(startProgram(desktop, "/C EXIT 4").exitCode, 4);
    EXPECT_EQ(startProgram(desktop, "/C SET $A=1").exitCode, 0);
}

// A quit message keeps its wParam, also after an EXIT n was on its way; the icon's Close while
// the script waits is a run that did not reach its end.
TEST(ExitCode, AQuitMessageKeepsItsCodeAndACloseWhileRunningHasItsOwn) {
    sim::SimDesktop desktop;
    desktop.addFile("C:\\S\\T.SCR", crlf({"WAIT 60", "EXIT 9"}));
    ProgramRun quit = startProgram(desktop, "C:\\S\\T.SCR", [](sim::SimProcess& p) { p.quitAt(2000, 42); });
    EXPECT_EQ(quit.exitCode, 42);
    ProgramRun closed =
        startProgram(desktop, "C:\\S\\T.SCR", [](sim::SimProcess& p) { p.systemCommandAt(2000, winapi::SC_CLOSE); });
    EXPECT_EQ(closed.exitCode, exitcode::closed);
}

} // namespace
} // namespace zemok::test
