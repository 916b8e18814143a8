// A sweep of one representative script through every fault point of the simulated desktop: the
// run is repeated with the first, the second, the third ... failable seam call failing (once, and
// then from that call on), until a run makes no such call any more. At every point the program
// ends by itself, the commands report their documented error levels, the INI file and the
// globals hold the old or the new values, and a COPY destination holds the old or the new file,
// never a part of one.
#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "base/TextOps.h"
#include "platform/WinApiValues.h"
#include "platform/sim/SimProcess.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace zemok::test {
namespace {

using sim::SeamCall;

const std::string oldCopy = "the old destination\r\n";
const std::string newCopy = std::string(40, 'n') + "\r\n";

// The script touches every service; after each command it keeps the error level in a variable.
const std::vector<std::string> commands = {
    "SET $TIME=10:00:00",
    "SET $DATE=3/8/1996",
    "GOTO ON",
    "SET $SKIPPED=yes",
    ":ON",
    "SET MYAPP|S|K=new",
    "SET $$NEW=2",
    "INC $$COUNT",
    "SET $L_INC=%$ERRORLEVEL%",
    "IF EXIST C:\\DATA\\*.TXT SET $TYPE_SEEN=%$TYPE%",
    "COPY C:\\DATA\\NEW.TXT C:\\DATA\\OLD.TXT",
    "SET $L_COPY=%$ERRORLEVEL%",
    "CD C:\\DATA",
    "COPY NEW.TXT C:\\DATA\\PLAIN.TXT",
    "SET $L_COPY2=%$ERRORLEVEL%",
    "MD C:\\TMP",
    "SET $L_MD=%$ERRORLEVEL%",
    "RD C:\\TMP",
    "SET $L_RD=%$ERRORLEVEL%",
    "DEL C:\\DATA\\RO.TXT",
    "SET $L_DEL=%$ERRORLEVEL%",
    "RENAME C:\\DATA\\A.TXT C:\\DATA\\B.TXT",
    "SET $L_RENAME=%$ERRORLEVEL%",
    "NETADD G: \\\\SERVER\\SHARE secret",
    "SET $L_NETADD=%$ERRORLEVEL%",
    "IF REMOTE SERVER SET $NET_SEEN=%$NET%",
    "NETSTOP G:",
    "SET $L_NETSTOP=%$ERRORLEVEL%",
    "WAIT OFF",
    "RUN NOTEPAD.EXE",
    "SET $L_RUN=%$ERRORLEVEL%",
    "WAITOPEN 5 Notepad",
    "SET $L_WAITOPEN=%$ERRORLEVEL%",
    "CLOSE Notepad",
    "SET $L_CLOSE=%$ERRORLEVEL%",
    "WAIT ON",
    "QUICK.EXE",
    "SET $L_QUICK=%$ERRORLEVEL%",
    "ICON C:\\ICONS\\APP.ICO",
    "SET $L_ICON=%$ERRORLEVEL%",
    "ICON STOP",
    "PRINT C:\\DATA\\JOB.PCL",
    "MESSAGE Go on?",
    ".CHOICE Y,N,#5",
    "SET $L_CHOICE=%$ERRORLEVEL%",
    "TRACE",
    "REM traced",
    "TRACE OFF",
    "RESTART",
    "SET $END=reached",
    "GOTO BACK",
    ":BACK",
};

// The comment lines before the commands make the script longer than one read of the script
// file, so the jump at its end rewinds the open file itself.
std::vector<std::string> sweepScript() {
    std::vector<std::string> lines(40, "; " + std::string(100, '-'));
    lines.insert(lines.end(), commands.begin(), commands.end());
    return lines;
}

const std::vector<std::string> script = sweepScript();

// The error levels each command may leave.
const std::map<std::string, std::set<std::string>> documentedLevels = {
    {"$L_INC", {"0", "2"}},
    {"$L_COPY", {"0", "2", "3"}},
    {"$L_COPY2", {"0", "2", "3"}},
    {"$L_MD", {"0", "2"}},
    {"$L_RD", {"0", "2"}},
    {"$L_DEL", {"0", "2", "3", "5", "32"}},
    {"$L_RENAME", {"0", "3"}},
    {"$L_NETADD", {"0", "2"}},
    {"$L_NETSTOP", {"0", "2", "48"}},
    {"$L_RUN", {"0", "8"}},
    {"$L_WAITOPEN", {"0", "2", "3"}},
    {"$L_CLOSE", {"0", "2"}},
    {"$L_QUICK", {"0", "8"}},
    {"$L_ICON", {"0", "2", "3"}},
    {"$L_CHOICE", {"0", "1"}},
};

// What a failing call makes its command report: one of these variables holds that level.
const std::map<SeamCall, std::vector<std::pair<std::string, std::string>>> failureLevels = {
    {SeamCall::makeDirectory, {{"$L_MD", "2"}}},
    {SeamCall::removeDirectory, {{"$L_RD", "2"}}},
    {SeamCall::renameFile, {{"$L_RENAME", "3"}}},
    {SeamCall::openSource, {{"$L_COPY", "2"}, {"$L_COPY2", "2"}}},
    {SeamCall::createScratchFile, {{"$L_COPY", "3"}, {"$L_COPY2", "3"}}},
    {SeamCall::copyTo, {{"$L_COPY", "3"}, {"$L_COPY2", "3"}}},
    {SeamCall::replaceFile, {{"$L_COPY", "3"}, {"$L_COPY2", "3"}}},
    {SeamCall::addConnection, {{"$L_NETADD", "2"}}},
    {SeamCall::cancelConnection, {{"$L_NETSTOP", "2"}}},
    {SeamCall::startProgram, {{"$L_RUN", "8"}, {"$L_QUICK", "8"}}},
    {SeamCall::extractIcon, {{"$L_ICON", "3"}}},
};

void populate(sim::SimDesktop& desktop) {
    desktop.addFile("C:\\S\\SWEEP.SCR", crlf(script));
    desktop.addFile("C:\\DATA\\NEW.TXT", newCopy);
    desktop.addFile("C:\\DATA\\OLD.TXT", oldCopy);
    desktop.addFile("C:\\DATA\\A.TXT", "a\r\n");
    desktop.addFile("C:\\DATA\\RO.TXT", "read only\r\n");
    desktop.file("C:\\DATA\\RO.TXT")->attributes = winapi::FILE_ATTRIBUTE_READONLY;
    desktop.addFile("C:\\ICONS\\APP.ICO", "icon");
    desktop.fileIcons["C:\\ICONS\\APP.ICO"] = 2;
    desktop.addFile("C:\\ZEMOK\\ZEMOK.HLP", "help");
    desktop.programs.add("NOTEPAD.EXE", {std::nullopt, false, 0, "Notepad - Untitled", "Notepad", 300, 100});
    desktop.programs.add("QUICK.EXE", {std::nullopt, false, 1500, "", "SimProgram", 0, 0});
    desktop.network.addShare("\\\\SERVER\\SHARE", "secret");
    desktop.addFile("C:\\DATA\\JOB.PCL", "\x1b"
                                         "E job\r\n");
    desktop.spooler.installPrinter("Capture", "RAW,LPT1:");
    desktop.spooler.refresh(desktop);
    desktop.spooler.jobsStayMs = 1000;
    desktop.profiles.set("WIN.INI", "windows", "device", "Capture,RAW,LPT1:");
    desktop.profiles.set("MYAPP.INI", "S", "K", "old");
    desktop.profiles.set("ZEMOK.INI", "default", "trace", "C:\\LOG\\TRACE.LOG");
    desktop.addDirectory("C:\\LOG");
    Atom globals = desktop.atoms.addAtom("$$KEEP=1\t$$COUNT=41\t");
    desktop.profiles.set("WIN.INI", "ZEMOK", "global.20", std::to_string(globals));
}

struct SweepRun {
    std::map<std::string, std::string> variables; // as the script left them (empty when it never ran)
    std::vector<SeamCall> fired;
    int calls = 0;
    bool ended = false;
};

// Runs the program once with the n-th failable call failing. `commandLine` empty: the About box.
SweepRun runWithFault(sim::SimDesktop& desktop, int n, bool persistent, const std::string& commandLine) {
    populate(desktop);
    sim::SimProcess process(desktop);
    process.dialogButtons = {AboutDialog::idHelp};
    for (std::uint64_t at = 100; at < 60'000; at += 100) // whenever the choice is open, Y is pressed
        process.keyAt(at, 'Y');
    process.systemCommandAt(600'000, winapi::SC_CLOSE); // a user who has waited ten minutes
    desktop.faults.failAfter(n, persistent);
    SweepRun run;
    {
        MainWindow window(process.platform(), commandLine);
        window.createAndSetUp();
        if (const VariableStore* store = window.interpreter().state.variables.get())
            for (std::size_t i = 0; i < store->count(); ++i)
                run.variables[std::string(store->at(static_cast<int>(i)).name.str())] =
                    std::string(store->at(static_cast<int>(i)).value.str());
        process.runMessageLoop();
    }
    run.ended = process.exitCode.has_value() && desktop.nowMs < 600'000;
    run.fired = desktop.faults.fired;
    run.calls = desktop.faults.calls;
    return run;
}

// The globals as WIN.INI and the atom hold them; each entry whole ("$$NAME=value" and a TAB).
std::map<std::string, std::string> globalsOf(sim::SimDesktop& desktop, std::string& problem) {
    std::map<std::string, std::string> globals;
    std::string number = desktop.profiles.readProfile("ZEMOK", "global.20", "0");
    std::string text = desktop.atoms.atomName(static_cast<Atom>(std::stoul(number)));
    if (!text.empty() && text.back() != '\t') problem = "the globals' text is cut: " + text;
    for (std::size_t from = 0; from < text.size();) {
        std::size_t tab = text.find('\t', from), equals = text.find('=', from);
        if (tab == std::string::npos) tab = text.size();
        if (equals == std::string::npos || equals > tab || text.compare(from, 2, "$$") != 0)
            problem = "a malformed entry in " + text;
        else
            globals[text.substr(from, equals - from)] = text.substr(equals + 1, tab - equals - 1);
        from = tab + 1;
    }
    return globals;
}

// Everything a user could see after the run, each broken promise as one text.
std::vector<std::string> brokenPromises(sim::SimDesktop& desktop, const SweepRun& run) {
    std::vector<std::string> broken;
    auto expect = [&](bool ok, const std::string& what) {
        if (!ok) broken.push_back(what);
    };
    expect(run.ended, "the program did not end by itself");
    std::string ini = desktop.profiles.readPrivate("MYAPP.INI", "S", "K", "<missing>");
    expect(ini == "old" || ini == "new", "MYAPP.INI holds " + ini);
    std::string problem;
    std::map<std::string, std::string> globals = globalsOf(desktop, problem);
    expect(problem.empty(), problem);
    expect(globals["$$KEEP"] == "1", "$$KEEP was lost");
    expect(globals["$$COUNT"] == "41" || globals["$$COUNT"] == "42", "$$COUNT is " + globals["$$COUNT"]);
    auto added = globals.find("$$NEW");
    expect(added == globals.end() || added->second == "2", "$$NEW is " + (added == globals.end() ? "" : added->second));
    const sim::SimFile* old = desktop.file("C:\\DATA\\OLD.TXT");
    expect(old && (old->data == oldCopy || old->data == newCopy), "OLD.TXT is not whole");
    const sim::SimFile* plain = desktop.file("C:\\DATA\\PLAIN.TXT");
    expect(!plain || plain->data == newCopy, "PLAIN.TXT is not whole");
    // A scratch file stays only where its deletion failed too.
    bool deletionFailed = std::count(run.fired.begin(), run.fired.end(), SeamCall::deleteFile) > 0;
    for (const std::string& entry : desktop.entriesOf("C:\\DATA"))
        expect(entry.rfind("ZMK", 0) != 0 || deletionFailed, "a scratch file is left: " + entry);
    expect((desktop.file("C:\\DATA\\A.TXT") != nullptr) != (desktop.file("C:\\DATA\\B.TXT") != nullptr),
           "the renamed file is gone or doubled");
    for (const auto& [name, levels] : documentedLevels) {
        auto it = run.variables.find(name);
        if (it != run.variables.end()) expect(levels.count(it->second) == 1, name + " is " + it->second);
    }
    return broken;
}

// The promise of the one call that failed: its command reported the failure.
bool reportedItsFailure(SeamCall call, const SweepRun& run) {
    auto expected = failureLevels.find(call);
    if (expected == failureLevels.end()) return true;
    for (const auto& [name, level] : expected->second) {
        auto it = run.variables.find(name);
        if (it != run.variables.end() && it->second == level) return true;
    }
    return false;
}

// Sweeps every fault point of one program start; the calls that were made to fail.
std::set<SeamCall> sweep(const std::string& commandLine, bool persistent) {
    std::set<SeamCall> covered;
    for (int n = 1;; ++n) {
        sim::SimDesktop desktop;
        SweepRun run = runWithFault(desktop, n, persistent, commandLine);
        if (run.fired.empty()) break;
        std::string where = "fault " + std::to_string(n) + (persistent ? " on" : "") + " at " +
                            sim::seamCallName(run.fired.front()) + ", command line \"" + commandLine + "\"";
        for (const std::string& broken : brokenPromises(desktop, run))
            ADD_FAILURE() << where << ": " << broken;
        if (!persistent && !reportedItsFailure(run.fired.front(), run))
            ADD_FAILURE() << where << ": its command did not report it";
        covered.insert(run.fired.begin(), run.fired.end());
        if (n > 2000) {
            ADD_FAILURE() << "the sweep does not end";
            break;
        }
    }
    return covered;
}

TEST(FaultSweep, TheScriptRunsWithoutFaultsToItsEnd) {
    sim::SimDesktop desktop;
    SweepRun run = runWithFault(desktop, 0, false, "C:\\S\\SWEEP.SCR");
    EXPECT_EQ(brokenPromises(desktop, run), std::vector<std::string>{});
    EXPECT_EQ(run.variables["$END"], "reached");
    for (const auto& [name, levels] : documentedLevels)
        EXPECT_EQ(run.variables[name], name == "$L_CHOICE" ? "1" : "0") << name; // Y is the first choice
    EXPECT_GT(run.calls, 50);
}

TEST(FaultSweep, EveryFaultPointOnceAndFromThereOn) {
    std::set<SeamCall> covered;
    for (bool persistent : {false, true}) {
        for (const char* commandLine : {"C:\\S\\SWEEP.SCR", ""}) {
            std::set<SeamCall> more = sweep(commandLine, persistent);
            covered.insert(more.begin(), more.end());
        }
    }
    for (SeamCall call : sim::everySeamCall)
        EXPECT_EQ(covered.count(call), 1u) << sim::seamCallName(call) << " never failed in the sweep";
}

} // namespace
} // namespace zemok::test
