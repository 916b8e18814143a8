// The fields of a WIN.INI printer value, and the entries PRINTER assembles from them.
#include "files/PrinterEntries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zemok::test {
namespace {

using Fields = std::vector<std::string>;

// The first five fields nextToken gives for `value`.
Fields firstFiveFields(const char* value) {
    // The cursor holds the position in the value, and nextToken moves it on, so the same cursor
    // has to serve the whole loop.
    ValueCursor cursor{ShortString(value)};
    Fields fields;
    // The longest value in the table has three fields, so five calls also show what repeated calls
    // past the end return.
    for (int i = 0; i < 5; ++i)
        fields.push_back(nextToken(cursor).str());
    return fields;
}

// An empty field ends the value for good: in ",driver" the first field is empty, and the driver
// after it is not returned by the later calls.
TEST(NextToken, OnceAFieldIsEmptyOrTheEndIsPassedEveryFurtherFieldIsEmpty) {
    struct Case {
        const char* value;
        Fields fields;
    } const cases[] = {
        {"HPPCL5A,LPT2:,LPT3:", {"HPPCL5A", "LPT2:", "LPT3:", "", ""}},
        {"winspool,CUPS:queue", {"winspool", "CUPS:queue", "", "", ""}},
        {"Printer,,LPT1:", {"Printer", "", "", "", ""}}, // LPT1: is never reached
        {",,", {"", "", "", "", ""}},                    // the default of a missing entry
        {",driver", {"", "", "", "", ""}},
        {"driver,", {"driver", "", "", "", ""}},
        {"driver", {"driver", "", "", "", ""}},
        {"", {"", "", "", "", ""}},
        {" a , b ", {" a ", " b ", "", "", ""}}, // blanks are kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstFiveFields(c.value), c.fields) << '"' << c.value << '"';
}

TEST(PrinterEntries, AssembledFromPrinterDriverAndPort) {
    std::optional<PrinterEntries> entries = assemblePrinterEntries("HP LASERJET 4", "HPPCL5A", "LPT1:");
    // Stops the test here if nothing was assembled, since the lines below dereference the
    // optional.
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->device, "HP LASERJET 4,HPPCL5A,LPT1:");
    EXPECT_EQ(entries->devices, "HPPCL5A,LPT1:");
    EXPECT_EQ(entries->printerPorts, "HPPCL5A,LPT1:,40,90");
    EXPECT_TRUE(entries->rewritePorts);
}

// The test is whether the driver name contains the port, not whether they are equal. "lpt1:drv"
// holds LPT1: once in upper case, so the flag is false; LPT1:DRV does not hold LPT2:, and an empty
// driver holds no port, so both give true.
TEST(PrinterEntries, PortsAreNotRewrittenWhenTheDriverNameContainsThePort) {
    struct Case {
        const char* driver;
        const char* port;
        bool rewrite;
    } const cases[] = {
        {"HPPCL5A", "LPT1:", true},
        {"lpt1:drv", "LPT1:", false}, // compared in upper case
        {"LPT1:DRV", "LPT2:", true},
        {"", "LPT1:", true},
    };
    for (const Case& c : cases) {
        std::optional<PrinterEntries> entries = assemblePrinterEntries("P", c.driver, c.port);
        ASSERT_TRUE(entries) << c.driver;
        EXPECT_EQ(entries->rewritePorts, c.rewrite) << c.driver << " " << c.port;
    }
}

TEST(PrinterEntries, NothingWhenAValueToBeWrittenWouldPassEightyCharacters) {
    // Lengths chosen around the limit, commas included. The device entry with name66 is 66+1+7+1+5
    // = 80. The PrinterPorts entry with driver68 is 68+1+5 and six more for ",40,90", again 80.
    // One character more in either makes 81.
    const std::string name66(66, 'N'), name67(67, 'N'), driver68(68, 'D'), driver69(69, 'D');
    struct Case {
        std::string printer, driver, port;
        bool assembled;
    } const cases[] = {
        {name66, "HPPCL5A", "LPT1:", true},                   // device: exactly 80
        {name67, "HPPCL5A", "LPT1:", false},                  // device: 81
        {"P", driver68, "LPT1:", true},                       // PrinterPorts: exactly 80
        {"P", driver69, "LPT1:", false},                      // PrinterPorts: 81
        {"P", driver69 + "LPT1:", "LPT1:", false},            // not rewritten, but the device passes 80 too
        {"P", std::string(65, 'D') + "LPT1:", "LPT1:", true}, // PrinterPorts would pass 80, but is not written
        {std::string(255, 'N'), "HPPCL5A", "LPT1:", false},
    };
    // The 65-character case separates the two rules: its driver is 70 long with LPT1:, so the
    // device entry is 1+1+70+1+5 = 78 and fits. PrinterPorts would be 82, but does not count
    // because the driver contains the port.
    for (const Case& c : cases)
        EXPECT_EQ(assemblePrinterEntries(c.printer, c.driver, c.port).has_value(), c.assembled)
            << c.printer.size() << " " << c.driver.size();
}

} // namespace
} // namespace zemok::test
