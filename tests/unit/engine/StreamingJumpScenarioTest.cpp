// A jump in streaming mode reads the script as the file is at that moment: the open file is read
// again from the start only while its name still stands for it, unchanged. The script is changed
// while the box of its first pass is open, before any jump, or of its second, after a jump found
// the open file unchanged.
#include "base/RunEnd.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <functional>

namespace zemok::test {
namespace {

using Lines = std::vector<std::string>;

const char* const scriptPath = "C:\\S\\TEST.SCR";

Lines passes(const std::string& text) {
    return {"SET $N=0",         ":TOP",    "INC $N", "TRACE", "REM " + text + " %$N%", "TRACE OFF",
            "IF %$N%==>3 EXIT", "GOTO TOP"};
}

ProgramRun runChangedAfterPass(sim::SimDesktop& desktop, const Lines& script, int pass,
                               const std::function<void(sim::SimDesktop&)>& change) {
    desktop.addFile(scriptPath, crlf(script));
    return startProgram(desktop, scriptPath, [&](sim::SimProcess& process) {
        process.whileBoxOpen = [&desktop, change, remarksLeft = pass](const sim::RecordedBox& box) mutable {
            if (remarksLeft == 0 || box.text.rfind("REM", 0) != 0 || --remarksLeft > 0) return;
            change(desktop);
        };
    });
}

TEST(StreamingJumpScenario, AJumpReadsTheScriptAsTheFileNowIs) {
    struct Case {
        const char* name;
        std::function<void(sim::SimDesktop&)> change;
        const char* text; // of the REM lines after the change; none when the script is lost
        unsigned opens;   // the type check at load opens the file once too
    } cases[] = {
        {"unchanged: the open file read again", [](sim::SimDesktop&) {}, "pass", 2},
        {"edited", [](sim::SimDesktop& d) { d.editFile(scriptPath, crlf(passes("edited"))); }, "edited", 3},
        {"edited, same size", [](sim::SimDesktop& d) { d.editFile(scriptPath, crlf(passes("PASS"))); }, "PASS", 3},
        // Written in place within the file system's time resolution: the stamp cannot tell.
        {"edited, same size and stamp", [](sim::SimDesktop& d) { d.file(scriptPath)->data = crlf(passes("PASS")); },
         "PASS", 2},
        {"replaced by another file", [](sim::SimDesktop& d) { d.addFile(scriptPath, crlf(passes("new"))); }, "new",
         1}, // the new file's first opening
        // As an editor keeps the old file as its backup and writes the new one under its name.
        {"moved away, another file under its name",
         [](sim::SimDesktop& d) {
             d.moveFile(scriptPath, "C:\\S\\TEST.BAK");
             d.addFile(scriptPath, crlf(passes("new")));
         },
         "new", 1},
        {"deleted", [](sim::SimDesktop& d) { d.removeFile(scriptPath); }, nullptr, 0},
        {"moved away", [](sim::SimDesktop& d) { d.moveFile(scriptPath, "C:\\S\\TEST.BAK"); }, nullptr, 0},
    };
    for (const Case& c : cases) {
        for (int changedAfter : {1, 2}) {
            const std::string label = std::string(c.name) + ", after pass " + std::to_string(changedAfter);
            sim::SimDesktop desktop;
            ProgramRun run = runChangedAfterPass(desktop, passes("pass"), changedAfter, c.change);
            Lines remarks, expected;
            for (const auto& box : run.process->boxes)
                if (box.text.rfind("REM", 0) == 0) remarks.push_back(box.text);
            for (int pass = 1; pass <= 3 && (pass <= changedAfter || c.text); ++pass)
                expected.push_back("REM " + std::string(pass <= changedAfter ? "pass" : c.text) + " " +
                                   std::to_string(pass));
            EXPECT_EQ(remarks, expected) << label;
            const sim::SimFile* file = desktop.file(scriptPath);
            EXPECT_EQ(file ? file->opens : 0u, c.opens) << label;
            bool lost = run.process->boxes.back().text == "Label not found";
            EXPECT_EQ(lost, c.text == nullptr) << label;
            EXPECT_EQ(run.exitCode, lost ? exitcode::labelNotFound : 0) << label;
        }
    }
}

// A script longer than the read buffer is read again from the file's first byte.
TEST(StreamingJumpScenario, ALongScriptIsReadAgainFromItsStart) {
    Lines script = {"SET $N=0", ":TOP", "INC $N", "GOTO END"};
    while (script.size() < 300)
        script.push_back("REM a line to make the script longer than one read, no. " + std::to_string(script.size()));
    script.insert(script.end(), {":END", "TRACE", "REM end %$N%", "TRACE OFF", "IF %$N%==>3 EXIT", "GOTO TOP"});
    sim::SimDesktop desktop;
    desktop.addFile(scriptPath, crlf(script));
    ASSERT_GT(crlf(script).size(), 3 * 4096u);
    ProgramRun run = startProgram(desktop, scriptPath);
    EXPECT_EQ(run.boxTexts(), (Lines{"REM end 1", "TRACE OFF", "REM end 2", "TRACE OFF", "REM end 3", "TRACE OFF"}));
    EXPECT_EQ(desktop.file(scriptPath)->opens, 2u); // the type check's and the run's
}

// A script started by a name relative to the current directory is found once, at start, and read
// under its full name from then on: a CD before a jump does not lose it. The trace log names it
// so; %0 keeps the name as the command line gave it.
TEST(StreamingJumpScenario, AScriptStartedByARelativeNameIsFoundAgainAfterCd) {
    const Lines script = {"SET $N=0",  ":again",           "INC $N",  "TRACE",     "REM pass %$N% %0",
                          "TRACE OFF", "IF %$N%==>2 EXIT", "CD C:\\", "GOTO again"};
    struct Case {
        const char* commandLine;
        const char* file; // the script's full name
        const char* zero; // %0
    } cases[] = {
        {"SUB\\P.SCR", "C:\\WORK\\SUB\\P.SCR", "SUB\\P.SCR"},
        {"\"My Scripts\\r r.scr\"", "C:\\WORK\\MY SCRIPTS\\R R.SCR", "MY SCRIPTS\\R R.SCR"},
        {".\\SUB\\..\\SUB\\P.SCR", "C:\\WORK\\SUB\\P.SCR", ".\\SUB\\..\\SUB\\P.SCR"},
    };
    for (const Case& c : cases) {
        for (bool memoryMode : {false, true}) {
            const std::string label = (memoryMode ? "memory mode: " : "") + std::string(c.commandLine);
            sim::SimDesktop desktop;
            if (memoryMode) desktop.setProfile("zemok.ini", "default", "parameter", "M"); // %0 stays the name
            desktop.addDirectory("C:\\WORK");
            desktop.addFile(c.file, crlf(script));
            ASSERT_TRUE(desktop.enterDirectory("C:\\WORK"));
            desktop.setProfile("zemok.ini", "default", "trace", "C:\\RUN.LOG");
            ProgramRun run = startProgram(desktop, c.commandLine);
            const std::string zero = c.zero;
            EXPECT_EQ(run.boxTexts(), (Lines{"REM pass 1 " + zero, "TRACE OFF", "REM pass 2 " + zero, "TRACE OFF"}))
                << label;
            const std::string log = desktop.file("C:\\RUN.LOG")->data;
            EXPECT_NE(log.find(std::string(", script ") + c.file + "\r\n"), std::string::npos) << label << log;
            EXPECT_EQ(run.exitCode, 0) << label;
        }
    }
}

} // namespace
} // namespace zemok::test
