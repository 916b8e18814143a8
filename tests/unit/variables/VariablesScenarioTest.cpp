// Whole scripts that keep state outside the program: INI files, global variables shared by
// copies that run at the same time or one after the other, and the clock.
#include "support/Scenario.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

std::string iniText(sim::SimDesktop& desktop, const char* file) {
    return desktop.profiles.fileText(file).value_or("<none>");
}

TEST(VariablesScenario, TwoCopiesRunningAtOnceShareAGlobal) {
    sim::SimDesktop desktop;
    desktop.addFile("C:\\S\\B.SCR",
                    crlf({"SET C:\\S\\OUT.INI|B|Saw=%$$X%", "SET C:\\S\\OUT.INI|B|Copies=%$INSTANCE%", "SET $$X=2"}));
    desktop.addFile("C:\\S\\A.SCR",
                    crlf({"SET $$X=1", "TRACE", "REM copy B runs now", "TRACE OFF", "SET C:\\S\\OUT.INI|A|Saw=%$$X%"}));
    ProgramRun copyB;
    // Copy B runs inside A's callback, while A waits in the box TRACE shows for its REM line. So B
    // reads the 1 that A has set and stores 2, and A reads that 2 once the box closes.
    ProgramRun copyA = startProgram(desktop, "C:\\S\\A.SCR", [&](sim::SimProcess& a) {
        a.whileBoxOpen = [&](const sim::RecordedBox& box) {
            if (box.text == "REM copy B runs now") copyB = startProgram(desktop, "C:\\S\\B.SCR");
        };
    });
    ASSERT_TRUE(copyB.process) << "copy B never ran";
    EXPECT_EQ(iniText(desktop, "C:\\S\\OUT.INI"), "[B]\r\nSaw=1\r\nCopies=2\r\n\r\n[A]\r\nSaw=2\r\n");
    EXPECT_EQ(copyA.exitCode, 0);
    EXPECT_EQ(copyB.exitCode, 0);
}

TEST(VariablesScenario, GlobalsOutliveTheRunThatSetThem) {
    sim::SimDesktop desktop;
    runScript(desktop, {"SET $$Runs=1", "SET $$USER=Anna"});
    // The second run starts from $$RUNS=1, so INC gives 2; deleting $$USER then leaves $$RUNS as
    // the one entry in the shared text.
    runScript(desktop, {"INC $$RUNS", "SET WIN|Seen|Runs=%$$runs%", "SET $$user="});
    EXPECT_EQ(desktop.profiles.readProfile("Seen", "Runs", ""), "2");
    std::string number = desktop.profiles.readProfile("ZEMOK", "global.20", "");
    EXPECT_EQ(desktop.atoms.atomName(static_cast<Atom>(std::stoul(number))), "$$RUNS=2\t");
}

TEST(VariablesScenario, IniKeysAndSectionsAreWrittenAndDeleted) {
    sim::SimDesktop desktop;
    desktop.setProfile("WIN.INI", "windows", "device", "PS,pscript,LPT1:");
    // SPLIT puts PS, the text before the first comma, into $P1, and this is copied to TEST.INI
    // before the last line removes the whole windows section. Letter case does not matter:
    // "test|first|alpha" deletes Alpha.
    runScript(desktop, {"SET Test|First|Alpha=1", "SET Test|First|Beta=two words", "SET TEST|Second|Gamma=3",
                        "SET test|first|alpha=", "SET Test|Second|=", "SET win|Zemok Test|Key=%TEST|FIRST|BETA%",
                        "SPLIT WIN|windows|device ,", "SET TEST|Split|Driver=%$P1%", "SET WIN|windows|="});
    EXPECT_EQ(iniText(desktop, "TEST.INI"), "[First]\r\nBeta=two words\r\n\r\n[Split]\r\nDriver=PS\r\n");
    EXPECT_EQ(iniText(desktop, "WIN.INI"), "[Zemok Test]\r\nKey=two words\r\n");
}

TEST(VariablesScenario, TimeSetByTheScriptReadsBack) {
    sim::SimDesktop desktop;
    // 24:00:00 and 2/30/2000 do not exist, so both are ignored and the earlier settings stand. The
    // box shows the line after expansion, with 6 for Friday as days count from Sunday = 1.
    ProgramRun run = runScript(desktop, {"SET $TIME=23:59:58", "SET $DATE=12/31/1999", "SET $TIME=24:00:00",
                                         "SET $DATE=2/30/2000", "TRACE", "REM %$DATE% %$TIME% %$DAY%"});
    EXPECT_EQ(run.boxTexts(), (std::vector<std::string>{"REM 12/31/1999 23:59:58 6"})); // a Friday
}

} // namespace
} // namespace zemok::test
