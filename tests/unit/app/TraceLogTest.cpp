// The trace log on the simulated desktop: the lines the script ran, with their numbers and
// error levels, appended as they run; none without the zemok.ini key.
#include "support/Scenario.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

std::vector<std::string> logEntries(sim::SimDesktop& desktop, const std::string& path) {
    std::vector<std::string> entries;
    const sim::SimFile* file = desktop.file(path);
    if (!file) return entries;
    std::string data = file->data;
    for (std::size_t at = 0, end; (end = data.find("\r\n", at)) != std::string::npos; at = end + 2)
        entries.push_back(data.substr(at + 23, end - at - 23)); // after "1996-03-07 09:05:30.00 "
    return entries;
}

TEST(TraceLog, EveryExecutedLineIsAppendedWithItsNumberAndErrorLevel) {
    sim::SimDesktop desktop;
    desktop.setProfile("zemok.ini", "default", "trace", "C:\\LOGS\\RUN.LOG");
    desktop.addDirectory("C:\\LOGS");
    desktop.addFile("C:\\LOGS\\RUN.LOG", "1996-03-06 10:00:00.00 start C:\\S\\OLD.SCR\r\n");
    desktop.network.addShare("\\\\SRV\\DATA", "PW1");
    runScript(desktop,
              {"GOTO on", "REM skipped", ":on", "IF NOT EXIST C:\\X DEL C:\\X", "NETADD F: \\\\SRV\\DATA %1",
               "REM %1 again", "SET $PASSWORD=Hush", "REM said %$PASSWORD%"},
              "", "pw1");
    EXPECT_EQ(logEntries(desktop, "C:\\LOGS\\RUN.LOG"), (std::vector<std::string>{
                                                            "start C:\\S\\OLD.SCR",
                                                            "start C:\\S\\TEST.SCR",
                                                            "1: GOTO on => 0",
                                                            "4: IF NOT EXIST C:\\X DEL C:\\X => 0",
                                                            "4: DEL C:\\X => 2",
                                                            "5: NETADD F: \\\\SRV\\DATA *** => 0",
                                                            "6: REM *** again => 0",
                                                            "7: SET $PASSWORD=*** => 0",
                                                            "8: REM said *** => 0",
                                                        }));
}

TEST(TraceLog, TheAnswerToAPasswordQuestionIsMaskedInEveryLaterLine) {
    sim::SimDesktop desktop;
    desktop.setProfile("zemok.ini", "default", "trace", "C:\\RUN.LOG");
    desktop.addFile("C:\\S\\TEST.SCR", crlf({"MESSAGE Login", "Password?", ".ASK $PASSWORD", "REM got %$PASSWORD%"}));
    startProgram(desktop, "C:\\S\\TEST.SCR", [](sim::SimProcess& process) {
        process.typeAt(1, "hush");
        process.keyAt(2, 0x0D);
    });
    EXPECT_EQ(logEntries(desktop, "C:\\RUN.LOG"),
              (std::vector<std::string>{"start C:\\S\\TEST.SCR", "1: MESSAGE Login => 0", "4: REM got *** => 0"}));
    EXPECT_EQ(desktop.file("C:\\RUN.LOG")->data.find("hush"), std::string::npos);
}

TEST(TraceLog, WithoutTheKeyOrWithAFileThatCannotBeMadeTheScriptRunsWithoutALog) {
    for (const char* trace : {"", "C:\\NO\\SUCH\\DIR\\RUN.LOG"}) {
        sim::SimDesktop desktop;
        if (*trace) desktop.setProfile("zemok.ini", "default", "trace", trace);
        ProgramRun run = runScript(desktop, {"TRACE", "REM shown"});
        EXPECT_EQ(run.boxTexts(), (std::vector<std::string>{"REM shown"}));
        EXPECT_EQ(desktop.entriesOf("C:\\"), (std::vector<std::string>{"S", "WINDOWS", "ZEMOK"}));
    }
}

// A log file marked read-only is left as it is, whatever the system would let a program do.
TEST(TraceLog, AReadOnlyLogFileIsNotWritten) {
    sim::SimDesktop desktop;
    desktop.setProfile("zemok.ini", "default", "trace", "C:\\RUN.LOG");
    desktop.addFile("C:\\RUN.LOG", "old\r\n");
    desktop.file("C:\\RUN.LOG")->attributes = 0x21;
    ProgramRun run = runScript(desktop, {"TRACE", "REM shown"});
    EXPECT_EQ(desktop.file("C:\\RUN.LOG")->data, "old\r\n");
    EXPECT_EQ(run.boxTexts(), std::vector<std::string>{"REM shown"});
}

} // namespace
} // namespace zemok::test
