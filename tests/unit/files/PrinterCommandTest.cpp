// PRINTER on the simulated desktop's WIN.INI: the port listed in [ports], the printer found in
// [devices] by part of its name, the three entries rewritten and WIN.INI flushed.
#include "files/PrintCommands.h"
#include "support/CommandFixture.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

struct PrinterFixture : CommandFixture {
    sim::SimProfiles& profiles = desktop.profiles;
    PrinterFixture() {
        // LPT1: is already listed, so a command for port 1 adds nothing to [ports] and its first
        // write is the default printer. Entries made with set() do not raise the count in writes,
        // which the tests compare with 0 and 1.
        profiles.set("WIN.INI", "ports", "LPT1:", "");
        profiles.set("WIN.INI", "ports", "COM1:", "9600,n,8,1");
        profiles.set("WIN.INI", "devices", "Epson FX-80", "EPSON9,LPT1:");
        // A value is the driver and then the ports, separated by commas. Two ports are given here
        // to show that choosing a port replaces the whole list.
        profiles.set("WIN.INI", "devices", "HP LaserJet 4", "HPPCL5A,LPT2:,LPT3:");
        profiles.set("WIN.INI", "devices", "Apple LaserWriter", "PSCRIPT,LPT2:");
        profiles.set("WIN.INI", "windows", "device", "Epson FX-80,EPSON9,LPT1:");
    }
    std::string winIni(const std::string& section, const std::string& key) {
        return profiles.readProfile(section, key, "<none>");
    }
};

TEST(PrinterCommand, MakesTheFirstMatchingPrinterTheDefaultOnThePort) {
    struct Case {
        const char* line;
        const char* printer; // as written back, upper case
        // For "PRINTER 1 laser" the match is HP LaserJet 4 with driver HPPCL5A. The device entry
        // joins name, driver and port, the devices entry driver and port, and the PrinterPorts
        // entry adds ",40,90" to the latter. The digit alone picks the port, with or without a
        // blank after it.
        const char *device, *devices, *printerPorts;
    } const cases[] = {
        {"PRINTER 1 laser", "HP LASERJET 4", "HP LASERJET 4,HPPCL5A,LPT1:", "HPPCL5A,LPT1:", "HPPCL5A,LPT1:,40,90"},
        {"PRINTER 2laser", "HP LASERJET 4", "HP LASERJET 4,HPPCL5A,LPT2:", "HPPCL5A,LPT2:", "HPPCL5A,LPT2:,40,90"},
        {"PRINTER 9   WRITER", "APPLE LASERWRITER",
         "APPLE LASERWRITER,PSCRIPT,LPT9:", "PSCRIPT,LPT9:", "PSCRIPT,LPT9:,40,90"},
        {"PRINTER 1 fx-80", "EPSON FX-80", "EPSON FX-80,EPSON9,LPT1:", "EPSON9,LPT1:", "EPSON9,LPT1:,40,90"},
    };
    for (const Case& c : cases) {
        PrinterFixture f;
        EXPECT_EQ(f.run(c.line), 0) << c.line;
        EXPECT_EQ(f.winIni("windows", "device"), c.device) << c.line;
        // The upper-case name finds the entry stored as "HP LaserJet 4", because profile keys are
        // compared without regard to letter case.
        EXPECT_EQ(f.winIni("devices", c.printer), c.devices) << c.line;
        EXPECT_EQ(f.winIni("PrinterPorts", c.printer), c.printerPorts) << c.line;
        EXPECT_EQ(f.profiles.flushes, 1) << c.line;
    }
}

TEST(PrinterCommand, TheOrderOfDevicesDecidesBetweenTwoMatchingPrinters) {
    PrinterFixture f; // HP LaserJet 4 is listed before Apple LaserWriter
    EXPECT_EQ(f.run("PRINTER 1 LASER"), 0);
    EXPECT_EQ(f.winIni("windows", "device"), "HP LASERJET 4,HPPCL5A,LPT1:");

    PrinterFixture g;
    // Writing no value removes the key, and setting it again puts it at the end. Apple LaserWriter
    // is then the first name containing LASER, so the same command chooses another printer.
    g.profiles.writeProfile("devices", std::string("HP LaserJet 4"), std::nullopt); // listed again, now last
    g.profiles.set("WIN.INI", "devices", "HP LaserJet 4", "HPPCL5A,LPT2:");
    EXPECT_EQ(g.run("PRINTER 1 LASER"), 0);
    EXPECT_EQ(g.winIni("windows", "device"), "APPLE LASERWRITER,PSCRIPT,LPT1:");
}

TEST(PrinterCommand, RefusedFormsGiveTwoAndLeaveWinIniAlone) {
    // The port must be one digit from 1 to 9. In "PRINTER laser" the l stands where the digit
    // belongs, so the line is refused even though a printer matches.
    for (const char* line : {"PRINTER", "PRINTER 0 laser", "PRINTER A laser", "PRINTER -1 laser", "PRINTER laser"}) {
        PrinterFixture f;
        EXPECT_EQ(f.run(line), 2) << line;
        // The form is checked before [ports] is touched; otherwise a refused line could leave a
        // new port behind.
        EXPECT_EQ(f.profiles.writes, 0) << line;
        EXPECT_EQ(f.profiles.flushes, 0) << line;
    }
}

TEST(PrinterCommand, NoMatchingPrinterGivesTwoButTheNewPortStaysListed) {
    PrinterFixture f;
    EXPECT_EQ(f.run("PRINTER 3 no such printer"), 2);
    EXPECT_EQ(f.winIni("ports", "LPT3:"), "");
    EXPECT_EQ(f.winIni("windows", "device"), "Epson FX-80,EPSON9,LPT1:");
    // The single write is the new port, made before the printer is looked for. The default printer
    // is not written and nothing is flushed.
    EXPECT_EQ(f.profiles.writes, 1);
    EXPECT_EQ(f.profiles.flushes, 0);
}

TEST(PrinterCommand, APortKeyThatContainsThePortNameIsTakenAsThePort) {
    PrinterFixture f;
    // The key contains "lpt2:", so it serves as port 2 and its full name, in upper case, goes into
    // the device entry. The list of keys below shows that no plain LPT2: is added beside it.
    f.profiles.set("WIN.INI", "ports", "\\\\server\\lpt2:", "");
    EXPECT_EQ(f.run("PRINTER 2 epson"), 0);
    EXPECT_EQ(f.winIni("windows", "device"), "EPSON FX-80,EPSON9,\\\\SERVER\\LPT2:");
    EXPECT_EQ(f.profiles.keyNames("WIN.INI", "ports"),
              (std::vector<std::string>{"LPT1:", "COM1:", "\\\\server\\lpt2:"}));
}

TEST(PrinterCommand, ADriverNamedLikeThePortKeepsThePrintersPorts) {
    PrinterFixture f;
    // The driver's name contains "LPT1:", the very port asked for. The default printer is still
    // changed to that port, but the devices entry keeps LPT2: and no PrinterPorts entry is made;
    // the command nevertheless returns 0 and flushes.
    f.profiles.set("WIN.INI", "devices", "Odd One", "xLPT1:,LPT2:");
    EXPECT_EQ(f.run("PRINTER 1 odd"), 0);
    EXPECT_EQ(f.winIni("windows", "device"), "ODD ONE,xLPT1:,LPT1:");
    EXPECT_EQ(f.winIni("devices", "Odd One"), "xLPT1:,LPT2:");
    EXPECT_EQ(f.winIni("PrinterPorts", "Odd One"), "<none>");
    EXPECT_EQ(f.profiles.flushes, 1);
}

// A cut value would name a printer or driver that does not exist.
TEST(PrinterCommand, AValueThatWouldPassEightyCharactersWritesNothingOfIt) {
    const std::string longName = "Printer with a name so long that the default printer entry passes eighty";
    // Each driver makes a different entry too long. The 72 characters of longName with
    // ",HPPCL5A,LPT4:" give 86; "Short" with the 70-letter driver and the port gives 82.
    for (const std::string& driver : {std::string("HPPCL5A"), std::string(70, 'D')}) {
        PrinterFixture f;
        f.profiles.set("WIN.INI", "devices", longName, driver + ",LPT2:");
        f.profiles.set("WIN.INI", "devices", "Short", driver + ",LPT2:");
        // Picks the printer that belongs to the driver length under test: "so long" occurs only in
        // longName, "short" only in the other name.
        std::string line = driver.size() > 60 ? "PRINTER 4 short" : "PRINTER 4 so long";
        EXPECT_EQ(f.run(line), 2) << line;
        EXPECT_EQ(f.winIni("windows", "device"), "Epson FX-80,EPSON9,LPT1:") << line;
        // With the short driver this entry would fit easily, at 13 characters, but it too stays
        // unwritten: one value that is too long holds back all three.
        EXPECT_EQ(f.winIni("devices", longName), driver + ",LPT2:") << line;
        EXPECT_EQ(f.winIni("devices", "Short"), driver + ",LPT2:") << line;
        EXPECT_EQ(f.profiles.keyNames("WIN.INI", "PrinterPorts").size(), 0u) << line;
        EXPECT_EQ(f.winIni("ports", "LPT4:"), "") << line; // listed before the printer was looked for
        EXPECT_EQ(f.profiles.flushes, 0) << line;
    }
}

TEST(PrinterCommand, APrinterInstalledSinceIsFoundOnceTheSpoolerHasBeenAsked) {
    PrinterFixture f;
    // Known to the spooler only, not to [devices], so the match depends on the refresh counted
    // below. The printer's name is written in upper case, the driver keeps its case, and LPT1:
    // replaces the port it was installed with.
    f.desktop.spooler.installPrinter("zemokcapture", "winspool,CUPS:zemokcapture");
    EXPECT_EQ(f.run("PRINTER 1 CAPTURE"), 0);
    EXPECT_EQ(f.desktop.spooler.refreshes, 1);
    EXPECT_EQ(f.winIni("windows", "device"), "ZEMOKCAPTURE,winspool,LPT1:");
}

TEST(PrinterCommand, ARefusedWriteOfTheDefaultPrinterGivesTwo) {
    PrinterFixture f;
    f.desktop.faults.failAfter(
        1, false,
        {sim::SeamCall::writeProfile,
         sim::SeamCall::writePrivate}); // [ports] already lists LPT1:, so the first write is the device
    EXPECT_EQ(f.run("PRINTER 1 laser"), 2);
    EXPECT_EQ(f.winIni("windows", "device"), "Epson FX-80,EPSON9,LPT1:");
    // The device entry is written first and its failure ends the command, so the printer's own
    // entry still has both ports and no flush follows.
    EXPECT_EQ(f.winIni("devices", "HP LaserJet 4"), "HPPCL5A,LPT2:,LPT3:");
    EXPECT_EQ(f.profiles.flushes, 0);
}

} // namespace
} // namespace zemok::test
