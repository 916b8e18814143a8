// Finding windows by a piece of their caption over the desktop's Z order.
#include "windows/WindowLookup.h"
#include "platform/sim/SimProcess.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

// Checks which window a caption search picks and how a class name is read. Each test opens windows
// on a fresh Desktop, where a later one lies above the earlier ones, and compares the handle from
// find() with the expected one, 0 meaning no match. The members depend on one another in
// declaration order: the process needs the desktop, and the interpreter needs the process's
// platform. The program's own window is opened first and so lies at the bottom.
struct Desktop {
    sim::SimDesktop desktop;
    sim::SimProcess process{desktop};
    Interpreter interpreter{process.platform()};

    Desktop() { interpreter.mainWindow = open("TEST.SCR", "ZemokOwn"); }
    // Opens on top of every window already there.
    WindowHandle open(const std::string& caption, const std::string& className = "Notepad") {
        sim::SimWindow w;
        w.caption = caption;
        w.className = className;
        return desktop.addWindow(w);
    }
    WindowHandle find(const char* text, bool ignoreCase = false) {
        return findWindowByTitle(interpreter, text, ignoreCase);
    }
};

// A piece from anywhere in the caption matches, but empty text finds nothing, whether or not case
// is ignored.
TEST(WindowLookup, CaptionPiecesAndLetterCase) {
    struct Case {
        const char* text;
        bool ignoreCase;
        bool found;
    } cases[] = {
        {"Notepad", false, true},   {"notepad", true, true},
        {"notepad", false, false},  {"Untitled", false, true},
        {"d - N", false, true},     {"Untitled - Notepad", false, true},
        {"", false, false},         {"", true, false},
        {"Notepad!", false, false}, {"UNTITLED - NOTEPAD", true, true},
    };
    for (const Case& c : cases) {
        Desktop d;
        WindowHandle notepad = d.open("Untitled - Notepad");
        EXPECT_EQ(d.find(c.text, c.ignoreCase), c.found ? notepad : 0) << '"' << c.text << '"' << c.ignoreCase;
    }
}

// Ignoring case matches r with R, while the bytes E9 and C9 stay different.
TEST(WindowLookup, AccentedLettersAreNeverFolded) {
    Desktop d;
    WindowHandle w = d.open("R\xe9sum\xe9");
    EXPECT_EQ(d.find("R\xc9SUM\xc9", true), 0u);
    EXPECT_EQ(d.find("r\xe9sum\xe9", true), w);
}

TEST(WindowLookup, HigherInZOrderWinsAndEmptyCaptionsArePassedOver) {
    Desktop d;
    d.open("Notepad - a.txt");
    WindowHandle upper = d.open("Notepad - b.txt");
    d.open("");
    EXPECT_EQ(d.find("Notepad"), upper);
    // A single space occurs in both Notepad captions, so the upper one wins again.
    EXPECT_EQ(d.find(" "), upper);
}

TEST(WindowLookup, HiddenWindowsAndTheProgramsOwnWindowTakePart) {
    Desktop d;
    EXPECT_EQ(d.find("TEST.S"), d.interpreter.mainWindow);
    WindowHandle hidden = d.open("Setup");
    ASSERT_FALSE(d.desktop.window(hidden)->visible);
    EXPECT_EQ(d.find("Setup"), hidden);
}

// With 120 windows above it, the target is the 121st examined and is found; with 121 it is the
// 122nd and is missed.
TEST(WindowLookup, AtMost121WindowsAreExamined) {
    for (int above : {120, 121}) {
        Desktop d;
        WindowHandle target = d.open("Target");
        for (int i = 0; i < above; ++i)
            d.open("Other " + std::to_string(i));
        EXPECT_EQ(d.find("Target"), above == 120 ? target : 0) << above << " windows above";
    }
}

TEST(WindowLookup, ClassNameOfAWindow) {
    Desktop d;
    EXPECT_EQ(windowClassName(d.interpreter, d.interpreter.mainWindow), "ZemokOwn");
    // A class name of 300 characters comes back cut to its first 255.
    EXPECT_EQ(windowClassName(d.interpreter, d.open("x", std::string(300, 'C'))), std::string(255, 'C'));
}

} // namespace
} // namespace zemok::test
