// The message dialog has one template (resources/message_dialog.h): the resource script makes
// MSGBOX from it and from nothing else, and the simulated desktop's dialog holds each of its
// controls, in its order and where it says, so a native test of the dialog measures what ships.
#include "message_dialog.h"
#include "platform/WinApiValues.h"
#include "platform/sim/SimDialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zemok::test {
namespace {

using namespace zemok::winapi;

std::vector<std::string> dialogBlock(const std::string& name) {
    std::ifstream rc(ZEMOK_SOURCE_DIR "/resources/zemok.rc");
    EXPECT_TRUE(rc) << "resources/zemok.rc cannot be read";
    std::vector<std::string> block;
    for (std::string line; std::getline(rc, line);) {
        if (block.empty() && line.rfind(name + " DIALOG", 0) != 0) continue;
        block.push_back(line);
        if (line == "END") break;
    }
    return block;
}

TEST(MessageDialogTemplate, TheResourceScriptMakesTheDialogFromTheSharedTemplateOnly) {
    const std::vector<std::string> made = {
        "MSGBOX DIALOG ZEMOK_MSGBOX_PLACE",
        "STYLE ZEMOK_MSGBOX_STYLE",
        "CAPTION ZEMOK_MSGBOX_CAPTION",
        "BEGIN",
        "    ZEMOK_MSGBOX_CONTROLS(ZEMOK_RC_CONTROL)",
        "END",
    };
    EXPECT_EQ(dialogBlock("MSGBOX"), made);
}

struct TemplateControl {
    const char* text;
    int id;
    const char* className;
    unsigned style;
    int x, y, cx, cy;
};

TEST(MessageDialogTemplate, TheSimulatedDialogHoldsEachControlOfTheTemplateWhereItSays) {
#define ZEMOK_TEST_CONTROL(text, id, className, style, x, y, cx, cy) {text, id, className, style, x, y, cx, cy},
    const TemplateControl controls[] = {ZEMOK_MSGBOX_CONTROLS(ZEMOK_TEST_CONTROL)};
#undef ZEMOK_TEST_CONTROL
    constexpr int unit = 2; // pixels of a dialog unit on the simulated desktop
    sim::SimDesktop desktop;
    sim::RecordedDialog dialog;
    sim::SimWindow window;
    ASSERT_TRUE(sim::buildDialog("MsgBox", desktop, dialog, window));
    EXPECT_EQ(window.caption, ZEMOK_MSGBOX_CAPTION);
    ASSERT_EQ(dialog.templateOrder.size(), std::size(controls));
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        const TemplateControl& want = controls[i];
        ASSERT_EQ(dialog.templateOrder[i], want.id) << i;
        const sim::SimControl& got = *dialog.control(want.id);
        EXPECT_EQ(got.className, want.className) << want.id;
        EXPECT_EQ(got.text, want.text) << want.id;
        EXPECT_EQ(got.rect.left, want.x * unit) << want.id;
        EXPECT_EQ(got.rect.top, want.y * unit) << want.id;
        EXPECT_EQ(got.rect.width(), want.cx * unit) << want.id;
        EXPECT_EQ(got.rect.height(), want.cy * unit) << want.id;
        EXPECT_EQ(got.visible, (want.style & WS_VISIBLE) != 0) << want.id;
        EXPECT_EQ(got.border, (want.style & WS_BORDER) != 0) << want.id;
        EXPECT_EQ(got.verticalScroll, (want.style & WS_VSCROLL) != 0) << want.id;
        EXPECT_EQ(got.tabStop, (want.style & WS_TABSTOP) != 0) << want.id;
    }
}

} // namespace
} // namespace zemok::test
