// NETADD and NETSTOP on the simulated network: names passed to the network, $NET, [ports],
// the take-over of a connected device, and the result codes in errorLevel.
#include "files/ProfileKeys.h"
#include "support/CommandFixture.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

// One share needs a password and has a blank in its name, which lets the tests cover quoting and
// refusal together. Each test builds its own fixture, since connections, recorded calls and
// variables stay with the desktop.
struct NetFixture : CommandFixture {
    sim::SimNetwork& network = desktop.network;
    NetFixture() {
        network.addShare("\\\\SERVER\\SHARE");
        network.addShare("\\\\SERVER\\MY SHARE", "pass word");
        network.addShare("\\\\SERVER\\PRINTER");
        // A value no command would store, so that an empty $NET after a failure proves that the
        // command cleared it and did not merely leave it alone.
        setVariable("$NET", "before");
    }
    void setVariable(const std::string& name, const std::string& value) {
        interpreter.state.variables->assign(name, value);
    }
    std::string winIni(const std::string& section, const std::string& key) {
        return desktop.profiles.readProfile(section, key, "<none>");
    }
};

TEST(NetAddCommand, PassesLocalRemoteAndPassword) {
    struct Case {
        const char* line;
        // The device is expected in upper case; a port loses its colon (lpt1: becomes LPT1) while
        // a drive keeps it (f: becomes F:).
        const char* local;
        const char* remote;
        // Everything after the share name, inner blanks included: "pass word" arrives whole,
        // without the blanks in front of it. Only the share name needs quotes to hold a blank.
        const char* password;
    } const cases[] = {
        {"NETADD f: \\\\SERVER\\SHARE", "F:", "\\\\SERVER\\SHARE", ""},
        {"NETADD F: \"\\\\SERVER\\MY SHARE\" pass word", "F:", "\\\\SERVER\\MY SHARE", "pass word"},
        {"NETADD F: '\\\\SERVER\\MY SHARE'   pass word", "F:", "\\\\SERVER\\MY SHARE", "pass word"},
        {"NETADD F: \"\\\\SERVER\\SHARE\"", "F:", "\\\\SERVER\\SHARE", ""},
        {"NETADD F: \\\\SERVER\\SHARE secret", "F:", "\\\\SERVER\\SHARE", "secret"},
        {"NETADD lpt1: \\\\SERVER\\PRINTER", "LPT1", "\\\\SERVER\\PRINTER", ""},
        {"NETADD ABCDEFGH \\\\S\\X", "ABCDEF", "GH", "\\\\S\\X"}, // only six characters leave the word
    };
    for (const Case& c : cases) {
        NetFixture f;
        f.run(c.line);
        ASSERT_FALSE(f.network.calls.empty()) << c.line;
        // Only the first request is examined, not its outcome, so rows that the network refuses,
        // such as the one for \\S\X, can still show how the line was split.
        const sim::SimNetworkCall& call = f.network.calls.front();
        EXPECT_EQ(call.operation, "add") << c.line;
        EXPECT_EQ(call.local, c.local) << c.line;
        EXPECT_EQ(call.remote, c.remote) << c.line;
        EXPECT_EQ(call.password, c.password) << c.line;
    }
}

TEST(NetAddCommand, ResultInErrorLevelAndNet) {
    struct Case {
        const char* line;
        bool networkAvailable;
        int errorLevel;
        // $NET holds the device after a success and is empty after any of these failures, whatever
        // the code.
        const char* net;
    } const cases[] = {
        {"NETADD F: \\\\SERVER\\SHARE", true, 0, "F:"},
        {"NETADD F: \"\\\\SERVER\\MY SHARE\" pass word", true, 0, "F:"},
        {"NETADD F: \\\\SERVER\\NOSUCH", true, 0x32, ""},
        {"NETADD F: \"\\\\SERVER\\MY SHARE\" wrong", true, 0x06, ""},
        {"NETADD F: \\\\SERVER\\SHARE", false, 0x01, ""},
        {"NETADD", true, 0x33, ""},
    };
    for (const Case& c : cases) {
        NetFixture f;
        f.network.available = c.networkAvailable;
        EXPECT_EQ(f.run(c.line), c.errorLevel) << c.line;
        EXPECT_EQ(f.variable("$NET"), c.net) << c.line;
    }
}

// The network would make a connection without a device and report success.
TEST(NetAddCommand, AnEmptyDeviceNameAsksTheNetworkNothing) {
    // In the second line the first blank ends the command word and the next one ends an empty
    // device name, so the share is not taken for the device.
    for (const char* line : {"NETADD", "NETADD  \\\\SERVER\\SHARE"}) {
        NetFixture f;
        EXPECT_EQ(f.run(line), 0x33) << line;
        EXPECT_TRUE(f.network.calls.empty()) << line;
        EXPECT_EQ(f.variable("$NET"), "") << line;
    }
}

TEST(NetAddCommand, QuestionMarkTakesTheFirstFreeDriveFromD) {
    NetFixture f;
    // With D: present the search must go on to E:. The second command then has to pass over E: as
    // well, because the first one has just connected it.
    f.desktop.addDirectory("D:\\");
    EXPECT_EQ(f.run("NETADD ?: \\\\SERVER\\SHARE"), 0);
    EXPECT_EQ(f.variable("$NET"), "E:");
    EXPECT_EQ(f.run("NETADD ?: \\\\SERVER\\PRINTER"), 0);
    EXPECT_EQ(f.variable("$NET"), "F:");
    EXPECT_EQ(f.network.connections["E:"], "\\\\SERVER\\SHARE");
    EXPECT_EQ(f.network.connections["F:"], "\\\\SERVER\\PRINTER");
}

TEST(NetAddCommand, QuestionMarkStaysWhenEveryDriveExists) {
    NetFixture f;
    // Leaves no letter from D to Z free, so there is nothing to put in place of the question mark.
    for (char letter = 'D'; letter <= 'Z'; ++letter)
        f.desktop.addDirectory(std::string(1, letter) + ":\\");
    EXPECT_EQ(f.run("NETADD ?: \\\\SERVER\\SHARE"), 0x33);
    // The name goes to the network unchanged, and the 0x33 is the network's answer; for an empty
    // device name the same code is given without any call.
    EXPECT_EQ(f.network.calls.front().local, "?:");
    EXPECT_EQ(f.variable("$NET"), "");
}

TEST(NetAddCommand, TakesOverAConnectedDriveAndLeavesItFirstWhenCurrent) {
    for (bool current : {true, false}) {
        NetFixture f;
        f.network.connect("F:", "\\\\OLD\\SHARE");
        // Open files make an unforced cancel fail with 0x31, as the NETSTOP test shows, so the
        // take-over succeeds only because its cancel is forced.
        f.network.openFiles.insert("F:");
        if (current) f.desktop.currentDirectory = "F:\\WORK";
        EXPECT_EQ(f.run("NETADD F: \\\\SERVER\\SHARE"), 0);
        EXPECT_EQ(f.variable("$NET"), "F:");
        EXPECT_EQ(f.network.connections["F:"], "\\\\SERVER\\SHARE");
        // The three calls are the add that finds F: in use, the forced cancel, and the add
        // repeated.
        ASSERT_EQ(f.network.calls.size(), 3u);
        EXPECT_EQ(f.network.calls[1].operation, "cancel");
        EXPECT_TRUE(f.network.calls[1].force);
        // A current drive is left for C:\WINDOWS before its connection goes. When F: is not
        // current, the directory stays at the desktop's starting C:\.
        EXPECT_EQ(f.desktop.currentDirectory, current ? "C:\\WINDOWS" : "C:\\");
    }
}

TEST(NetAddCommand, FailedTakeOverStoresTheCancelsResult) {
    NetFixture f;
    f.network.connect("F:", "\\\\OLD\\SHARE");
    // Answers for the first two calls in order: 0x34 to the add, which leads to the cancel, and
    // 0x02 to the cancel. The add is then not repeated, so two calls are recorded and errorLevel
    // holds 0x02, not 0x34.
    f.network.injectedResults = {0x34, 0x02};
    EXPECT_EQ(f.run("NETADD F: \\\\SERVER\\SHARE"), 0x02);
    EXPECT_EQ(f.network.calls.size(), 2u);
    EXPECT_EQ(f.variable("$NET"), "");
}

TEST(NetAddCommand, ConnectedPortIsListedInPortsUnlessAKeyNamesIt) {
    NetFixture f;
    f.desktop.setProfile("WIN.INI", "ports", "COM1:", "9600,n,8,1");
    EXPECT_EQ(f.run("NETADD LPT1: \\\\SERVER\\PRINTER"), 0);
    EXPECT_EQ(f.variable("$NET"), "LPT1");
    EXPECT_EQ(f.winIni("ports", "LPT1:"), "");

    NetFixture g;
    // This key contains the port's name, which is enough to count as listed, so no separate LPT1:
    // key is added and the value stays as it was.
    g.desktop.setProfile("WIN.INI", "ports", "LPT1:.PRN", "kept");
    EXPECT_EQ(g.run("NETADD LPT1 \\\\SERVER\\PRINTER"), 0);
    EXPECT_EQ(g.winIni("ports", "LPT1:"), "<none>");
    EXPECT_EQ(g.winIni("ports", "LPT1:.PRN"), "kept");

    NetFixture h; // a drive is never listed
    EXPECT_EQ(h.run("NETADD F: \\\\SERVER\\SHARE"), 0);
    // Both spellings are checked, because adding a colon to the device name, as is done for LPT1,
    // would turn F: into F::.
    EXPECT_EQ(h.winIni("ports", "F::"), "<none>");
    EXPECT_EQ(h.winIni("ports", "F:"), "<none>");
}

TEST(NetStopCommand, ForceCurrentDriveAndResult) {
    struct Case {
        const char* line;
        bool force;
        const char* local;
        // F: is left before the cancel is tried, so the first row ends in C:\WINDOWS although the
        // cancel fails with 0x31. With "f:" the drive is not recognised as the current one and the
        // directory stays, yet the cancel succeeds.
        const char* currentAfter; // the current directory is F:\ before
        int errorLevel;
    } const cases[] = {
        {"NETSTOP F:", false, "F:", "C:\\WINDOWS", 0x31}, // files are open on F:
        {"NETSTOP QUIT F:", true, "F:", "C:\\WINDOWS", 0}, {"NETSTOP quit F:", true, "F:", "C:\\WINDOWS", 0},
        {"NETSTOP quit f:", true, "f:", "F:\\", 0}, // the letter is compared as written
        {"NETSTOP G:", false, "G:", "F:\\", 0x30},         {"NETSTOP QUIT", false, "QUIT", "F:\\", 0x33},
    };
    for (const Case& c : cases) {
        NetFixture f;
        f.network.connect("F:", "\\\\SERVER\\SHARE");
        f.network.openFiles.insert("F:");
        f.desktop.currentDirectory = "F:\\";
        EXPECT_EQ(f.run(c.line), c.errorLevel) << c.line;
        // One call even after a refusal: NETSTOP does not repeat an unforced cancel with force.
        // QUIT with nothing behind it is itself taken as the device name.
        ASSERT_EQ(f.network.calls.size(), 1u) << c.line;
        EXPECT_EQ(f.network.calls[0].force, c.force) << c.line;
        EXPECT_EQ(f.network.calls[0].local, c.local) << c.line;
        EXPECT_EQ(f.desktop.currentDirectory, c.currentAfter) << c.line;
    }
}

TEST(FindProfileKey, FirstKeyContainingTheNameInUpperCase) {
    CommandFixture f;
    f.desktop.setProfile("WIN.INI", "ports", "com1:", "");
    f.desktop.setProfile("WIN.INI", "ports", "lpt1:", "");
    f.desktop.setProfile("WIN.INI", "ports", "lpt2:", "");
    Profiles& profiles = f.desktop.profiles;
    // "lpt" is contained in both lpt1: and lpt2:, and the earlier key wins. The result is in upper
    // case although the key is stored in lower case.
    EXPECT_EQ(findProfileKey(profiles, "ports", "lpt")->str(), "LPT1:");
    EXPECT_EQ(findProfileKey(profiles, "Ports", "Pt2")->str(), "LPT2:");
    // Without a match the result is empty, so a caller has to test it before using the name.
    EXPECT_FALSE(findProfileKey(profiles, "ports", "LPT3"));
    EXPECT_FALSE(findProfileKey(profiles, "devices", "LPT1"));
}

} // namespace
} // namespace zemok::test
