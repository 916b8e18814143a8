// The contract of the services around the program: the clock, the environment and code page,
// the message loop's wake-up timer, the keyboard's key names, the icons and the dialogs made
// from the program's resources.
#include "ContractFixture.h"
#include "platform/WinApiValues.h"

#include <algorithm>

namespace zemok::contract {
namespace {

using namespace zemok::winapi;
using SystemContract = Contract;

// The clock is only read here: no test sets the machine's clock.
TEST_F(SystemContract, TheClockGivesAValidDateAndTimeAndItsTicksMove) {
    DateTime now = platform.clock.now();
    EXPECT_GE(now.year, 1996);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12) << now.month;
    EXPECT_TRUE(now.day >= 1 && now.day <= 31) << now.day;
    EXPECT_TRUE(now.dayOfWeek >= 0 && now.dayOfWeek <= 6) << now.dayOfWeek;
    EXPECT_TRUE(now.hour >= 0 && now.hour < 24 && now.minute >= 0 && now.minute < 60 && now.second >= 0 &&
                now.second < 60 && now.hundredths >= 0 && now.hundredths < 100);
    // A wake-up timer's wait lets the ticks move by about its period.
    std::uint32_t before = platform.clock.tickCount();
    unsigned timer = platform.messages.setWakeTimer(200);
    ASSERT_NE(timer, 0u);
    while (platform.clock.tickCount() - before < 150) {
        platform.messages.waitMessage();
        platform.messages.pumpMessages();
    }
    platform.messages.killTimer(timer);
    EXPECT_LT(platform.clock.tickCount() - before, 5000u);
}

TEST_F(SystemContract, TheEnvironmentAndTheAnsiCodePage) {
    std::vector<std::string> strings = platform.environment.environmentStrings();
    ASSERT_FALSE(strings.empty());
    for (const std::string& entry : strings)
        EXPECT_NE(entry.find('=', 1), std::string::npos) << entry; // NAME=value ("=C:=C:\\..." too)
    EXPECT_TRUE(std::any_of(strings.begin(), strings.end(),
                            [](const std::string& entry) { return upper(entry.substr(0, 5)) == "PATH="; }));
    EXPECT_GE(platform.environment.runningCopies(), 1u);
    struct Row {
        std::string utf8;
        std::optional<std::string> ansi;
    } const rows[] = {
        {"plain", std::string("plain")},
        {"B\xC3\xBCro", std::string("B\xFCro")}, // u with diaeresis
        {"\xE2\x82\xAC", std::string("\x80")},   // the euro sign, 0x80 in code page 1252
        {"\xCE\xA9", std::nullopt},              // a Greek capital omega: not in 1252
        {"\xC3", std::nullopt},                  // cut short
        {"", std::string("")},
    };
    for (const Row& row : rows)
        EXPECT_EQ(platform.environment.utf8ToAnsi(row.utf8), row.ansi) << row.utf8;
}

TEST_F(SystemContract, KeyNamesAsTheSystemSpellsThem) {
    const char* xNames = "Wine names these keys after their X key symbols";
    struct Row {
        unsigned scanCode;
        std::string name;
    } const rows[] = {
        {0x1E, "A"},
        {0x08, "7"},
        {0x2A, "Shift"},
        {0x0F, "Tab"},
        {0x1C, windowsOr<std::string>("Enter", "Return", xNames)},
        {0x01, windowsOr<std::string>("Esc", "Escape", xNames)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(platform.keyboard.keyName(static_cast<std::intptr_t>(row.scanCode) << 16), row.name) << row.name;
}

TEST_F(SystemContract, StockIconsAreSharedAndAFileWithoutIconsGivesOne) {
    for (int id :
         {32513 /* IDI_HAND */, 32514 /* IDI_QUESTION */, 32515 /* IDI_EXCLAMATION */, 32516 /* IDI_ASTERISK */})
        EXPECT_NE(platform.icons.loadStockIcon(id), 0u) << id;
    makeFile("TEXT.TXT", "no icon here");
    // No icon, executable or library file.
    EXPECT_EQ(platform.icons.extractIcon(path("TEXT.TXT"), 0),
              windowsOr<IconHandle>(1, 0, "Wine answers a file that holds no icons with none"));
}

// A dialog made from the program's resources runs until its set-up ends it, with that result.
class EndingAtOnce : public DialogHandlers {
  public:
    void onInit(DialogControls& controls) override {
        controls.setItemText(idText, "contract");
        text = controls.itemText(idText);
        controls.endDialog(5);
    }
    bool onCommand(DialogControls&, int, unsigned) override { return false; }
    static constexpr int idText = 122; // an empty text of the About box
    std::string text;
};

TEST_F(SystemContract, AModalDialogOfTheResourcesEndsWithTheResultItIsGiven) {
    EndingAtOnce handlers;
    EXPECT_EQ(platform.dialogs.runModal(0, "ABOUT", handlers), 5);
    EXPECT_EQ(handlers.text, "contract");
}

TEST_F(SystemContract, TheProgramsOwnIconIsFoundByItsName) {
    EXPECT_NE(platform.icons.loadProgramIcon("MAIN"), 0u);
    EXPECT_EQ(platform.icons.loadProgramIcon("NOSUCHICON"), 0u);
}

} // namespace
} // namespace zemok::contract
