// The window services' contract: a top-level window's caption, class and visibility, the order
// in which the desktop's windows are walked, and the enabled state a modal box leaves.
#include "ContractFixture.h"
#include "platform/WinApiValues.h"

#include <vector>

namespace zemok::contract {
namespace {

using namespace zemok::winapi;
constexpr int showNoActivate = 4; // SW_SHOWNOACTIVATE

class QuietHandlers : public MainWindowHandlers {
  public:
    bool onQueryOpen() override { return true; }
    IconHandle onQueryDragIcon() override { return 0; }
    void onDropFile(const std::string&) override {}
    bool onSysCommand(unsigned) override { return false; }
    int onClose() override { return 0; }
    void onDestroy() override {}
    int exitCode() override { return 0; }
};

class WindowContract : public Contract {
  protected:
    WindowHandle create(const std::string& name) {
        MainWindowSpec spec;
        spec.className = "ZemokContract" + name;
        spec.title = "Contract " + name;
        spec.style = WS_OVERLAPPEDWINDOW;
        spec.width = 200, spec.height = 100;
        return platform.windows.createMainWindow(spec, handlers_);
    }
    // Where each window stands in the walk from the first top-level window (-1: not met).
    std::vector<int> places(const std::vector<WindowHandle>& windows) {
        std::vector<int> found(windows.size(), -1);
        DesktopWindows& desktop = platform.desktopWindows;
        int place = 0;
        for (WindowHandle w = desktop.firstAtLevel(windows.front()); w && place < 10000; w = desktop.nextAtLevel(w)) {
            for (std::size_t i = 0; i < windows.size(); ++i)
                if (windows[i] == w) found[i] = place;
            ++place;
        }
        return found;
    }

  private:
    QuietHandlers handlers_;
};

TEST_F(WindowContract, ATopLevelWindowAndTheOrderOfTheWalk) {
    WindowHandle older = create("Older");
    WindowHandle newer = create("Newer");
    ASSERT_NE(older, 0u);
    ASSERT_NE(newer, 0u);
    DesktopWindows& desktop = platform.desktopWindows;
    EXPECT_EQ(platform.windows.windowText(older), "Contract Older");
    EXPECT_EQ(desktop.className(older), "ZemokContractOlder");
    EXPECT_EQ(desktop.parentOf(older), 0u);
    EXPECT_FALSE(desktop.isVisible(older));
    EXPECT_TRUE(platform.windows.isEnabled(older));
    // The walk meets every window once, the newer one first: a new window goes on top.
    std::vector<int> found = places({older, newer});
    ASSERT_NE(found[0], -1);
    ASSERT_NE(found[1], -1);
    EXPECT_LT(found[1], found[0]);
    // Shown normally, a window is activated, and that brings it to the top.
    platform.windows.showWindow(older, SW_SHOWNORMAL);
    EXPECT_TRUE(desktop.isVisible(older));
    found = places({older, newer});
    EXPECT_LT(found[0], found[1]);
    // Shown without activation, it stays where it is.
    platform.windows.showWindow(newer, showNoActivate);
    EXPECT_TRUE(desktop.isVisible(newer));
    found = places({older, newer});
    EXPECT_LT(found[0], found[1]);
    platform.windows.showWindow(older, SW_HIDE);
    platform.windows.showWindow(newer, SW_HIDE);
    EXPECT_FALSE(desktop.isVisible(older));
}

} // namespace
} // namespace zemok::contract
