// The simulated desktop is as strict as Windows where a lenient one would hide faults: a file
// open for reading stays where it is, wildcard patterns take no exponential time, a text handed
// to a zero-terminated call ends at its NUL, and a file that shrinks under a reader ends the read.
#include "platform/sim/SimProcess.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <chrono>

namespace zemok::test {
namespace {

using Lines = std::vector<std::string>;

std::string nul(const std::string& before, const std::string& after) { return before + std::string(1, '\0') + after; }

// The error levels the REM lines after each command showed, through TRACE.
Lines reportedLevels(const ProgramRun& run) {
    Lines levels;
    for (const std::string& text : run.boxTexts())
        if (text.rfind("REM level ", 0) == 0) levels.push_back(text.substr(10));
    return levels;
}

TEST(SimDesktopStrictness, TheOpenScriptCannotBeDeletedRenamedOrReplaced) {
    const Lines script = {"TRACE",
                          "DEL %0",
                          "REM level %$ERRORLEVEL%",
                          "RENAME %0 C:\\S\\MOVED.SCR",
                          "REM level %$ERRORLEVEL%",
                          "COPY C:\\DATA\\A.TXT %0",
                          "REM level %$ERRORLEVEL%",
                          "DEL C:\\LOG\\TRACE.LOG", // the trace log, open for appending
                          "REM level %$ERRORLEVEL%",
                          "REM the end"};
    sim::SimDesktop desktop;
    desktop.addFile("C:\\DATA\\A.TXT", "a\r\n");
    desktop.addDirectory("C:\\LOG");
    desktop.profiles.set("ZEMOK.INI", "default", "trace", "C:\\LOG\\TRACE.LOG");
    ProgramRun run = runScript(desktop, script);
    EXPECT_EQ(reportedLevels(run), (Lines{"32", "3", "3", "32"})); // 32: the sharing violation
    EXPECT_EQ(run.boxTexts().back(), "REM the end");
    ASSERT_NE(desktop.file("C:\\S\\TEST.SCR"), nullptr);
    EXPECT_EQ(desktop.file("C:\\S\\TEST.SCR")->data, crlf(script));
    EXPECT_EQ(desktop.entriesOf("C:\\S"), (Lines{"TEST.SCR"}));
    EXPECT_EQ(desktop.file("C:\\S\\TEST.SCR")->openHolders, 0); // closed when the run ended
}

TEST(SimDesktopStrictness, AMemoryScriptIsClosedOnceReadAndCanBeDeleted) {
    sim::SimDesktop desktop;
    ProgramRun run = runScript(desktop, {"TRACE", "DEL C:\\S\\TEST.SCR", "REM level %$ERRORLEVEL%"}, "/M");
    EXPECT_EQ(reportedLevels(run), (Lines{"0"}));
    EXPECT_EQ(desktop.file("C:\\S\\TEST.SCR"), nullptr);
}

// How wildcards match is a row of the seam's contract; here, that matching takes linear time.
TEST(SimDesktopStrictness, WildcardsMatchInLinearTime) {
    sim::SimDesktop desktop;
    const std::string longName(120, 'A');
    desktop.addFile("C:\\LONG\\" + longName, "");
    sim::SimProcess process(desktop);
    auto matches = [&](const std::string& pattern) {
        Lines found;
        process.platform().files.findEntries(pattern, 0x3F, [&](const std::string& name) {
            found.push_back(name);
            return true;
        });
        return found;
    };
    // Each star once tried every split of the rest of the name: this took longer than anyone waits.
    std::string stars;
    for (int i = 0; i < 40; ++i)
        stars += "*A";
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(matches("C:\\LONG\\" + stars + "*B"), Lines{});
    EXPECT_EQ(matches("C:\\LONG\\" + stars + "*"), Lines{longName});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

TEST(SimDesktopStrictness, ATextHandedToTheSystemEndsAtItsNul) {
    sim::SimDesktop desktop;
    desktop.addFile("C:\\DATA\\A.TXT", "a\r\n");
    // (three NULs at most: a fourth control byte would make the script a binary file)
    runScript(desktop, {nul("SET MYAPP|Sec|Key=kept", "cut"), nul("SET $$X=kept", "cut"), "SET $$Y=1",
                        nul("MD C:\\NEW", "DIR")});
    EXPECT_EQ(desktop.profiles.fileText("MYAPP.INI"), "[Sec]\r\nKey=kept\r\n");
    // A NUL in a global's value would have cut the atom's text before the entry's TAB.
    std::string number = desktop.profiles.readProfile("ZEMOK", "global.20", "0");
    EXPECT_EQ(desktop.atoms.atomName(static_cast<Atom>(std::stoul(number))), "$$X=kept\t$$Y=1\t");
    EXPECT_TRUE(desktop.isDirectory("C:\\NEW"));
    EXPECT_EQ(desktop.atoms.addAtom(nul("", "not empty")), 0);
}

TEST(SimDesktopStrictness, AFileThatShrinksUnderAReaderEndsTheRead) {
    sim::SimDesktop desktop;
    desktop.addFile("C:\\DATA\\GROW.TXT", "0123456789");
    sim::SimProcess process(desktop);
    std::unique_ptr<InputFile> reader = process.platform().files.openRead("C:\\DATA\\GROW.TXT");
    ASSERT_NE(reader, nullptr);
    char buffer[8];
    EXPECT_EQ(reader->read(buffer, 8), 8);
    desktop.file("C:\\DATA\\GROW.TXT")->data = "0123"; // another program cuts it
    EXPECT_EQ(reader->read(buffer, 8), 0);
    desktop.file("C:\\DATA\\GROW.TXT")->data = "0123456789AB";
    EXPECT_EQ(reader->read(buffer, 8), 4);
    EXPECT_EQ(std::string(buffer, 4), "89AB");
}

} // namespace
} // namespace zemok::test
