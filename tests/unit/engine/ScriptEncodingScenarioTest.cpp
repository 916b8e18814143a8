// UTF-8 scripts on the simulated desktop (code page 1252): their texts reach the system in the
// ANSI code page, with and without the mark, in streaming and memory mode; a global they set
// reads the same in an ANSI copy; a script with a character the code page cannot hold is
// refused whole; cp1252 scripts run byte for byte as ever.
#include "support/Scenario.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

using Lines = std::vector<std::string>;

// "Büro", "Grüße", "Café" and the euro sign, in UTF-8 and in cp1252.
const Lines utf8Lines = {"MD C:\\B\xC3\xBCro",
                         "SET C:\\B\xC3\xBCro\\Gr\xC3\xBC\xC3\x9F"
                         "e.ini|Caf\xC3\xA9|Preis=12 \xE2\x82\xAC",
                         "SET $$GRUSS=Gr\xC3\xBC\xC3\x9F"
                         "e",
                         "TRACE", "REM %$$GRUSS%"};
const std::string ansiDirectory = "C:\\B\xFCro";
const std::string ansiIni = "C:\\B\xFCro\\Gr\xFC\xDF"
                            "e.ini";

TEST(ScriptEncodingScenario, AUtf8ScriptsTextsReachTheSystemInTheAnsiCodePage) {
    for (const char* mark : {"", "\xEF\xBB\xBF"}) {
        for (const char* switches : {"C:\\S\\U.SCR", "/M C:\\S\\U.SCR"}) {
            sim::SimDesktop desktop;
            desktop.addFile("C:\\S\\U.SCR", mark + crlf(utf8Lines));
            desktop.addFile("C:\\S\\A.SCR", crlf({"TRACE", "REM %$$GRUSS%"}));
            ProgramRun run = startProgram(desktop, switches);
            std::string where = std::string(switches) + (*mark ? " with the mark" : "");
            EXPECT_EQ(run.boxTexts(), (Lines{"REM Gr\xFC\xDF"
                                             "e"}))
                << where;
            EXPECT_TRUE(desktop.isDirectory(ansiDirectory)) << where;
            EXPECT_EQ(desktop.profiles.fileText(ansiIni).value_or("<none>"), "[Caf\xE9]\r\nPreis=12 \x80\r\n") << where;
            // An ANSI copy reads the global as it was meant.
            ProgramRun ansi = startProgram(desktop, "C:\\S\\A.SCR");
            EXPECT_EQ(ansi.boxTexts(), (Lines{"REM Gr\xFC\xDF"
                                              "e"}))
                << where;
        }
    }
}

TEST(ScriptEncodingScenario, Cp1252ScriptsRunByteForByte) {
    sim::SimDesktop desktop;
    ProgramRun run = runScript(desktop, {"MD C:\\B\xFCro", "TRACE", "REM caf\xE9 \xC3\xBC"});
    EXPECT_EQ(run.boxTexts(), (Lines{"REM caf\xE9 \xC3\xBC"})); // the bytes as written, none turned
    EXPECT_TRUE(desktop.isDirectory(ansiDirectory));
}

// A character is one of the ANSI code page: 255 of them fill a line, however many bytes they
// took in UTF-8.
TEST(ScriptEncodingScenario, TheLineLimitCountsCharacters) {
    sim::SimDesktop desktop;
    std::string umlauts;
    for (int i = 0; i < 300; ++i)
        umlauts += "\xC3\xBC";
    ProgramRun run = runScript(desktop, {"TRACE", "REM " + umlauts, "REM next"});
    ASSERT_EQ(run.boxTexts().size(), 2u);
    EXPECT_EQ(run.boxTexts()[0], "REM " + std::string(251, '\xFC'));
    EXPECT_EQ(run.boxTexts()[1], "REM next");
}

TEST(ScriptEncodingScenario, AUtf8ScriptWithACharacterTheCodePageCannotHoldIsRefusedWhole) {
    for (const char* switches : {"", "/M"}) {
        sim::SimDesktop desktop;
        ProgramRun run = runScript(desktop, {"MD C:\\FIRST", "REM \xC3\xBC", "MD C:\\\xE6\x97\xA5"}, switches);
        EXPECT_EQ(run.boxTexts(), (Lines{"Error loading script file."})) << switches;
        EXPECT_FALSE(desktop.isDirectory("C:\\FIRST")) << switches;
    }
}

} // namespace
} // namespace zemok::test
