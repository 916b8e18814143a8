// IF in whole scripts on the simulated desktop. TRACE shows every line before it runs, so the
// boxes tell whether a then-part ran and, expanded, what it was.
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace zemok::test {
namespace {

using Lines = std::vector<std::string>;

// The boxes TRACE showed for `lines`, run with /E so the parameters keep their case (the switch
// is then %0 and the script %1: the parameters begin at %2).
Lines traced(sim::SimDesktop& desktop, Lines lines, const std::string& parameters = "") {
    lines.insert(lines.begin(), "TRACE");
    return runScript(desktop, lines, "/E", parameters).boxTexts();
}

bool contains(const Lines& boxes, const std::string& text) {
    return std::find(boxes.begin(), boxes.end(), text) != boxes.end();
}

struct RunsCase {
    Lines before;       // lines run first (error levels, EXACT)
    const char* ifLine; // its then-part is "REM yes"
    const char* parameters;
    bool runs;
};

void expectRuns(const RunsCase& c, const std::function<void(sim::SimDesktop&)>& setup = {}) {
    sim::SimDesktop desktop;
    if (setup) setup(desktop);
    Lines lines = c.before;
    lines.push_back(c.ifLine);
    Lines boxes = traced(desktop, lines, c.parameters);
    EXPECT_EQ(contains(boxes, "REM yes"), c.runs) << c.ifLine << " with " << c.parameters;
}

TEST(ConditionsScenario, ComparisonsOfTextsAndNumbers) {
    const RunsCase cases[] = {
        {{}, "IF %2==YES REM yes", "yes", false}, // scripts start case-sensitive
        {{"EXACT OFF"}, "IF %2==YES REM yes", "yes", true},
        {{}, "IF %2==yes REM yes", "yes", true},
        {{}, "IF NOT %2==%3 REM yes", "a b", true},
        {{}, "IF NOT %2==%3 REM yes", "a a", false},
        {{}, "IF %2==>10 REM yes", "10", true},
        {{}, "IF %2==>10 REM yes", "11", true},
        {{}, "IF %2==>10 REM yes", "9", false},
        {{}, "IF %2==>$A REM yes", "10", true},
        {{}, "IF %2==>10 REM yes", "-20", false},
        {{}, "IF %2==>10 REM yes", "abc", false}, // compared as the texts abc and >10
        {{}, "IF %2==>10 REM yes", ">10", true},
        {{}, "IF %2 == 5 REM yes", "5", false}, // "5 " against the empty text
        {{}, "IF ==x REM yes", "", false},      // "==" must not open the argument
        {{}, "IF NOT ==x REM yes", "", false},
        {{}, "IF garbage REM yes", "", false},
        {{}, "IF NOT garbage REM yes", "", false},
        {{}, "IF not a==b REM yes", "", true},
    };
    for (const RunsCase& c : cases)
        expectRuns(c);
}

TEST(ConditionsScenario, ErrorLevels) {
    const RunsCase cases[] = {
        {{"MD"}, "IF ERRORLEVEL 2 REM yes", "", true},                    // MD without argument: 2
        {{"RENAME C:\\NONE.TXT X"}, "IF ERRORLEVEL 2 REM yes", "", true}, // 3
        {{"CD C:\\"}, "IF ERRORLEVEL 2 REM yes", "", false},              // 0
        {{"CD C:\\"}, "IF NOT ERRORLEVEL 2 REM yes", "", true},
        {{"MD"}, "IF ERRORLEVEL 100 REM yes", "", false}, // three characters
        {{"MD"}, "IF NOT ERRORLEVEL 100 REM yes", "", false},
        {{"CD C:\\"}, "IF ERRORLEVEL -1 REM yes", "", true},
        {{"MD"}, "IF ERRORLEVEL $2 REM yes", "", true},
        {{"MD"}, "IF ERRORLEVEL x REM yes", "", false},
        {{"MD"}, "IF NOT ERRORLEVEL x REM yes", "", false},
        {{}, "IF ERRORLEVEL  0 REM yes", "", true}, // blanks before the number
        {{"MD"}, "IF ERRORLEVEL 2", "", false},
    };
    for (const RunsCase& c : cases)
        expectRuns(c);
}

TEST(ConditionsScenario, Windows) {
    auto windows = [](sim::SimDesktop& desktop) {
        sim::SimWindow w;
        w.caption = "Program Manager";
        w.visible = true;
        desktop.addWindow(w);
        w.caption = "Untitled - Notepad";
        desktop.addWindow(w);
    };
    const RunsCase cases[] = {
        {{}, "IF WINDOW \"Program Manager\" REM yes", "", true},
        {{}, "IF WINDOW 'Program Manager' REM yes", "", true},
        {{}, "IF WINDOW \"Program Managers\" REM yes", "", false},
        {{}, "IF WINDOW Notepad REM yes", "", true},
        {{}, "IF WINDOW notepad REM yes", "", false},
        {{"EXACT OFF"}, "IF WINDOW notepad REM yes", "", true},
        {{}, "IF NOT WINDOW Calculator REM yes", "", true},
        {{}, "IF NOT WINDOW Notepad REM yes", "", false},
        {{}, "IF WINDOW \"Program Manager REM yes", "", false}, // no closing quote
        {{}, "IF NOT WINDOW \"Calculator REM yes", "", false},
        {{}, "IF WINDOW \"\" REM yes", "", false},
    };
    for (const RunsCase& c : cases)
        expectRuns(c, windows);
}

void dataFiles(sim::SimDesktop& desktop) {
    desktop.addFile("C:\\DATA\\A.TXT", "line1\r\nline2\r\n");
    desktop.addFile("C:\\DATA\\B.BIN", std::string("\x01\x02\x03\x04\x05", 5));
    desktop.addFile("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\n");
}

TEST(ConditionsScenario, ExistSetsTheFourVariablesSeenByItsThenPart) {
    sim::SimDesktop desktop;
    dataFiles(desktop);
    // A then-part of one word after the first expansion is used as it stands, so each has two.
    Lines boxes = traced(desktop, {"IF EXIST C:\\DATA\\A.TXT REM is %$FILE% %$TYPE% %$FILE_P% %$FILE_N%",
                                   "IF EXIST c:\\data\\*.bin REM %$FILE% %$TYPE% %$FILE_P% %$FILE_N%",
                                   "IF EXIST *.BAT REM [%$FILE_P%] %$FILE_N%"});
    EXPECT_EQ(boxes, (Lines{"IF EXIST C:\\DATA\\A.TXT REM is", "REM is C:\\DATA\\A.TXT TXT C:\\DATA\\ A.TXT",
                            "IF EXIST c:\\data\\*.bin REM C:\\DATA\\A.TXT TXT C:\\DATA\\ A.TXT",
                            "REM c:\\data\\B.BIN BIN c:\\data\\ B.BIN", "IF EXIST *.BAT REM [c:\\data\\] B.BIN",
                            "REM [] AUTOEXEC.BAT"}));
}

TEST(ConditionsScenario, ExistThatFailsOrHasNoThenPartSetsNothing) {
    sim::SimDesktop desktop;
    dataFiles(desktop);
    Lines boxes = traced(desktop, {"IF EXIST C:\\DATA\\A.TXT", "IF EXIST C:\\NONE.TXT REM yes",
                                   "IF NOT EXIST C:\\NONE.TXT REM no", "REM [%$FILE%%$TYPE%%$FILE_P%%$FILE_N%]"});
    EXPECT_EQ(boxes, (Lines{"IF EXIST C:\\DATA\\A.TXT", "IF EXIST C:\\NONE.TXT REM yes",
                            "IF NOT EXIST C:\\NONE.TXT REM no", "REM no", "REM []"}));
}

TEST(ConditionsScenario, ThenPartFallsBackToItsFirstExpansion) {
    sim::SimDesktop desktop;
    dataFiles(desktop);
    // A then-part that begins with a reference is not found in the raw line: the values from
    // before the condition are shown.
    Lines boxes = traced(desktop,
                         {"IF EXIST C:\\DATA\\B.BIN REM", "IF EXIST C:\\DATA\\A.TXT %2 %$FILE_N%",
                          // the first word found within three characters falls back too
                          "IF REM==REM REM %$FILE_N%"},
                         "REM");
    EXPECT_EQ(boxes, (Lines{"IF EXIST C:\\DATA\\B.BIN REM", "REM", "IF EXIST C:\\DATA\\A.TXT REM B.BIN", "REM B.BIN",
                            "IF REM==REM REM A.TXT", "REM A.TXT"}));
}

TEST(ConditionsScenario, BlanksAroundEqualsSignsEndTheRightTextAtOnce) {
    sim::SimDesktop desktop;
    // "5 " is compared with the empty text; the "5" after it begins the then-part.
    Lines boxes = traced(desktop, {"IF NOT %2 == 5 REM yes"}, "5");
    EXPECT_EQ(boxes, (Lines{"IF NOT 5 == 5 REM yes", "5 REM yes"}));
}

TEST(ConditionsScenario, ThenPartMayBeAnotherIfAndRunsAtTheScriptsEnd) {
    sim::SimDesktop desktop;
    dataFiles(desktop);
    Lines boxes = traced(desktop, {"  IF a==a IF EXIST C:\\DATA\\A.TXT REM is %$FILE_N%",
                                   "IF NOT a==b IF NOT a==a REM never", "IF x==x REM last"});
    EXPECT_EQ(boxes,
              (Lines{"IF a==a IF EXIST C:\\DATA\\A.TXT REM is", "IF EXIST C:\\DATA\\A.TXT REM is", "REM is A.TXT",
                     "IF NOT a==b IF NOT a==a REM never", "IF NOT a==a REM never", "IF x==x REM last", "REM last"}));
}

TEST(ConditionsScenario, ThenPartIsFoundAsAWholeWord) {
    sim::SimDesktop desktop;
    Lines boxes = traced(desktop, {"IF NOT REMOTE nowhere REM is [%$NET%]"});
    EXPECT_EQ(boxes, (Lines{"IF NOT REMOTE nowhere REM is []", "REM is []"}));
}

TEST(ConditionsScenario, ThenPartGotoAndExit) {
    sim::SimDesktop desktop;
    Lines boxes =
        traced(desktop, {"IF %2==go GOTO there", "REM skipped", ":there", "IF %2==go EXIT", "REM not run"}, "go");
    EXPECT_EQ(boxes, (Lines{"IF go==go GOTO there", "GOTO there", "IF go==go EXIT", "EXIT"}));
}

TEST(ConditionsScenario, CommandModeRunsTheThenPart) {
    sim::SimDesktop desktop;
    dataFiles(desktop);
    startProgram(desktop, "/C IF EXIST C:\\DATA\\A.TXT DEL C:\\DATA\\A.TXT");
    EXPECT_EQ(desktop.file("C:\\DATA\\A.TXT"), nullptr);
}

// --- network conditions ---

void network(sim::SimDesktop& desktop) {
    desktop.addDirectory("D:\\"); // a local drive: asked, not connected
    desktop.network.connect("F:", "\\\\Server1\\Public");
    desktop.network.connect("G:", "\\\\OTHER\\SHARE");
    desktop.network.connect("LPT1", "\\\\PRINTSRV\\DRAFT"); // not listed in [ports]
    desktop.network.connect("LPT2", "\\\\PRINTSRV\\LASER");
    desktop.setProfile("WIN.INI", "ports", "LPT2:", "");
    desktop.setProfile("WIN.INI", "ports", "COM1:", "9600,n,8,1");
}

struct NetCase {
    std::deque<unsigned> injected; // results of the first queries
    const char* ifLine;
    const char* shown; // the line after it, "REM %$ERRORLEVEL% [%$NET%]", expanded
    bool runs;
};

TEST(ConditionsScenario, RemoteAndNetport) {
    const NetCase cases[] = {
        {{}, "IF REMOTE server ; yes", "REM 0 [F:]", true},
        {{}, "IF REMOTE OTHER ; yes", "REM 0 [G:]", true},
        {{}, "IF REMOTE laser ; yes", "REM 0 [LPT2]", true},
        {{}, "IF REMOTE draft ; yes", "REM 0 []", false}, // LPT1 is no port in WIN.INI
        {{}, "IF NOT REMOTE nowhere ; yes", "REM 0 []", true},
        {{}, "IF REMOTE server", "REM 0 [H:]", false},
        {{0x02}, "IF REMOTE server ; yes", "REM 2 []", false},    // D: answers with a network error
        {{0x0133}, "IF REMOTE server ; yes", "REM 0 [F:]", true}, // only the low byte counts
        {{}, "IF NETPORT lpt2: ; yes", "REM 0 [\\\\PRINTSRV\\LASER]", true},
        {{}, "IF NETPORT F: ; yes", "REM 0 [\\\\Server1\\Public]", true},
        {{}, "IF NETPORT E: ; yes", "REM 0 []", false},
        {{}, "IF NOT NETPORT E: ; yes", "REM 0 []", true},
        {{0x02}, "IF NETPORT F: ; yes", "REM 2 []", false},
        {{0x05}, "IF NETPORT F: ; yes", "REM 0 []", false},
        {{}, "IF NETPORT F:", "REM 0 [H:]", false},
    };
    for (const NetCase& c : cases) {
        sim::SimDesktop desktop;
        network(desktop);
        // NETADD (answered with 0) leaves "H:" in $NET and MD leaves 2 in errorLevel first.
        desktop.network.injectedResults = c.injected;
        desktop.network.injectedResults.push_front(0);
        Lines boxes = traced(desktop, {"NETADD H: \\\\X\\Y", "MD", c.ifLine, "REM %$ERRORLEVEL% [%$NET%]"});
        EXPECT_EQ(contains(boxes, "; yes"), c.runs) << c.ifLine;
        EXPECT_EQ(boxes.back(), c.shown) << c.ifLine;
    }
}

TEST(ConditionsScenario, RemoteSearchesEveryPortNameOfTheKeyList) {
    sim::SimDesktop desktop;
    for (int n = 10; n < 60; ++n)
        desktop.setProfile("WIN.INI", "ports", "COM" + std::to_string(n) + ":", "");
    desktop.setProfile("WIN.INI", "ports", "LPT3:", ""); // beyond the first 255 bytes of the list
    desktop.network.connect("LPT3", "\\\\PRINTSRV\\LASER");
    Lines boxes = traced(desktop, {"IF REMOTE laser ; yes", "REM [%$NET%]"});
    EXPECT_EQ(boxes, (Lines{"IF REMOTE laser ; yes", "; yes", "REM [LPT3]"}));
}

// Random IF lines built from the conditions' own pieces run to the script's end: no crash (the
// sanitizer build checks every cut and search), no hang.
TEST(ConditionsScenario, RandomIfLinesEndCleanly) {
    static const char* const pieces[] = {"IF ",     "NOT ",     "==", "==>", "ERRORLEVEL ", "WINDOW ", "EXIST ",
                                         "REMOTE ", "NETPORT ", "\"", "'",   " ",           "x",       "%$FILE%",
                                         "REM",     "$",        "-",  "9",   "C:\\",        ":",       "LPT1:"};
    std::mt19937 rng(1996);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1), count(0, 14);
    for (int round = 0; round < 150; ++round) {
        Lines lines = {"WAIT OFF"}; // then-parts that are program lines are started, not waited for
        for (int n = 1 + static_cast<int>(rng() % 6); n > 0; --n) {
            std::string line = "IF ";
            for (std::size_t k = count(rng); k > 0; --k)
                line += pieces[pick(rng)];
            lines.push_back(line);
        }
        sim::SimDesktop desktop;
        dataFiles(desktop);
        network(desktop);
        ProgramRun run = runScript(desktop, lines, round % 2 ? "/M" : "");
        ASSERT_EQ(run.exitCode, 0) << "round " << round;
    }
}

} // namespace
} // namespace zemok::test
