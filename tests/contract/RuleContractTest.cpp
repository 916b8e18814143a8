// The rules the interpreter keeps above the seam, run over each backend: what a command asks of
// the backend (nothing, for a value the rule refuses), how long the globals' lock is waited for,
// and how a close ends the program.
#include "ContractFixture.h"
#include "ContractLine.h"
#include "platform/WinApiValues.h"

#include <cstdlib>
#include <vector>

namespace zemok::contract {
namespace {

using namespace zemok::winapi;

// A network that records what it is asked and answers "no network".
class RecordingNetwork : public Network {
  public:
    unsigned addConnection(const std::string& remote, const std::string&, const std::string& local) override {
        asked.push_back("add " + local + " " + remote);
        return netResult::notSupported;
    }
    unsigned cancelConnection(const std::string& local, bool) override {
        asked.push_back("cancel " + local);
        return netResult::notSupported;
    }
    unsigned getConnection(const std::string& local, std::string& remote) override {
        asked.push_back("get " + local);
        remote.clear();
        return netResult::notSupported;
    }
    std::vector<std::string> asked;
};

// The backend's clock, read as it is; what it is asked to set is recorded and never set.
class RecordingClock : public Clock {
  public:
    explicit RecordingClock(Clock& inner) : inner_(inner) {}
    DateTime now() override { return inner_.now(); }
    bool setDate(int year, int month, int day) override {
        asked.push_back("date " + std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year));
        return false;
    }
    bool setTime(int hour, int minute, int second, int) override {
        asked.push_back("time " + std::to_string(hour) + ":" + std::to_string(minute) + ":" + std::to_string(second));
        return false;
    }
    std::uint32_t tickCount() override { return inner_.tickCount(); }
    std::vector<std::string> asked;

  private:
    Clock& inner_;
};

using RuleContract = Contract;

// Today's network would make a connection without a device and report success.
TEST_F(RuleContract, NetAddWithoutADeviceAsksTheNetworkNothing) {
    RecordingNetwork network;
    PlatformParts parts(platform);
    parts.network = &network;
    Platform watched = parts.assemble();
    ContractLine line(watched);
    EXPECT_EQ(line.run("NETADD"), netResult::badLocalName);
    EXPECT_EQ(network.asked, std::vector<std::string>{});
    EXPECT_EQ(line.run("NETADD Q: \\\\NOWHERE\\SHARE"), netResult::notSupported);
    EXPECT_EQ(network.asked, std::vector<std::string>{"add Q: \\\\NOWHERE\\SHARE"});
}

// A value the clock cannot hold never reaches it: cast to the system's 16-bit fields, month 65538
// would be February.
TEST_F(RuleContract, TheClockIsHandedOnlyValidDatesAndTimes) {
    RecordingClock clock(platform.clock);
    PlatformParts parts(platform);
    parts.clock = &clock;
    Platform watched = parts.assemble();
    ContractLine line(watched);
    struct Row {
        const char* line;
        std::vector<std::string> asked;
    } const rows[] = {
        {"SET $DATE=2/29/1996", {"date 2/29/1996"}},
        {"SET $DATE=12/31/30827", {"date 12/31/30827"}},
        {"SET $DATE=2/29/1997", {}},
        {"SET $DATE=4/31/1996", {}},
        {"SET $DATE=13/1/1996", {}},
        {"SET $DATE=0/1/1996", {}},
        {"SET $DATE=1/0/1996", {}},
        {"SET $DATE=65538/1/1996", {}},
        {"SET $DATE=1/1/96", {}},
        {"SET $DATE=1/1/1600", {}},
        {"SET $TIME=23:59:59", {"time 23:59:59"}},
        {"SET $TIME=0:0:0", {"time 0:0:0"}},
        {"SET $TIME=24:00:00", {}},
        {"SET $TIME=8:60:00", {}},
        {"SET $TIME=8:30:60", {}},
        {"SET $TIME=-1:00:00", {}},
        {"SET $TIME=65544:0:0", {}},
    };
    for (const Row& row : rows) {
        clock.asked.clear();
        EXPECT_EQ(line.run(row.line), ContractLine::untouched) << row.line; // nothing is reported
        EXPECT_EQ(clock.asked, row.asked) << row.line;
    }
}

// The lock another copy holds is waited for as long as the caller says, on both backends alike,
// and then refused; once given back it is taken at once.
TEST_F(RuleContract, TheGlobalsLockWaitsTheTimeItIsGiven) {
    Atoms& atoms = platform.atoms;
    otherCopyHoldsGlobalsLock(true);
    std::uint32_t before = platform.clock.tickCount();
    EXPECT_FALSE(atoms.lockGlobals(400));
    std::uint32_t waited = platform.clock.tickCount() - before;
    EXPECT_GE(waited, 350u); // the system's tick moves in steps of a few milliseconds
    EXPECT_LT(waited, 5000u);
    otherCopyHoldsGlobalsLock(false);
    before = platform.clock.tickCount();
    ASSERT_TRUE(atoms.lockGlobals(400));
    EXPECT_LT(platform.clock.tickCount() - before, 350u);
    atoms.unlockGlobals();
}

// The core's close handler decides the exit code; the backend ends the program with it at once.
class ClosingHandlers : public MainWindowHandlers {
  public:
    bool onQueryOpen() override { return false; }
    IconHandle onQueryDragIcon() override { return 0; }
    void onDropFile(const std::string&) override {}
    bool onSysCommand(unsigned) override { return false; }
    int onClose() override { return 7; }
    int exitCode() override { return 7; }
    void onDestroy() override {}
};

void closeAndPump(Platform& platform) {
    ClosingHandlers handlers;
    MainWindowSpec spec;
    spec.className = "ZemokContractClose";
    spec.title = "Contract Close";
    spec.style = WS_OVERLAPPEDWINDOW;
    WindowHandle window = platform.windows.createMainWindow(spec, handlers);
    if (!window || !platform.windows.postMessage(window, WM_CLOSE, 0, 0)) std::exit(90);
    for (int pass = 0; pass < 100; ++pass)
        if (std::optional<int> quit = platform.messages.pumpMessages()) std::exit(*quit);
    std::exit(91); // the close ended nothing
}

TEST_F(RuleContract, ACloseEndsTheProgramWithTheCodeTheCoreGives) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(closeAndPump(platform), ::testing::ExitedWithCode(7), "");
}

} // namespace
} // namespace zemok::contract
