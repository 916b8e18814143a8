// INI references: how a name splits into file, section and key, and what reads and writes do
// to the simulated INI files.
#include "variables/IniReference.h"
#include "platform/sim/SimProcess.h"
#include "variables/Expansion.h"
#include "variables/SetVariable.h"

#include <gtest/gtest.h>

namespace zemok {
namespace {

// The file part comes back in upper case, with ".INI" added when it has no dot, while section and
// key keep the case they were written in.
TEST(IniReference, SplitsIntoFileSectionAndKey) {
    struct Case {
        const char* name;
        const char* file;
        const char* section;
        const char* key;
        bool winIni;
    };
    // Only the first two bars split, so "A|B|C|D" gives the section "B" and the key "C|D".
    // "WINDOWS" shows that winIni needs the file to begin with "WIN.INI" once completed, not just
    // with "WIN".
    const Case cases[] = {
        {"MYAPP|Options|Color", "MYAPP.INI", "Options", "Color", false},
        {"myapp|Options|", "MYAPP.INI", "Options", "", false},
        {"C:\\CFG\\My.cfg|S|K", "C:\\CFG\\MY.CFG", "S", "K", false},
        {"win|Desktop|Wallpaper", "WIN.INI", "Desktop", "Wallpaper", true},
        {"WIN.INI|windows|device", "WIN.INI", "windows", "device", true},
        {"Win.ini.bak|s|k", "WIN.INI.BAK", "s", "k", true}, // begins with WIN.INI
        {"WINDOWS|s|k", "WINDOWS.INI", "s", "k", false},
        {"A|B|C|D", "A.INI", "B", "C|D", false},
        {"|s|k", ".INI", "s", "k", false},
    };
    for (const Case& c : cases) {
        IniReference ref = splitIniReference(c.name);
        EXPECT_EQ(ref.file.str(), c.file) << c.name;
        EXPECT_EQ(ref.section.str(), c.section) << c.name;
        EXPECT_EQ(ref.key.str(), c.key) << c.name;
        EXPECT_EQ(ref.winIni, c.winIni) << c.name;
    }
    // Two bars make a reference, even with nothing after the second; with one bar the name is an
    // ordinary variable.
    EXPECT_TRUE(isIniReference("A|B|"));
    EXPECT_FALSE(isIniReference("$A|B"));
}

class IniAccess : public ::testing::Test {
  protected:
    IniAccess() : process(desktop), interpreter(process.platform()) {
        interpreter.state.variables = std::make_unique<VariableStore>();
        // The order of these calls fixes the order of sections and keys in the file texts compared
        // below. They do not count in profiles.writes, which later tests expect to be 0.
        desktop.setProfile("MYAPP.INI", "Options", "Color", "blue");
        desktop.setProfile("MYAPP.INI", "Options", "Size", "9");
        desktop.setProfile("MYAPP.INI", "Other", "K", "v");
        desktop.setProfile("WIN.INI", "Desktop", "Wallpaper", "leaves.bmp");
    }
    std::string read(const char* name) { return evaluateName(interpreter, name).str(); }
    std::string fileText(const char* file) { return desktop.profiles.fileText(file).value_or("<none>"); }

    // Members are built in the order of declaration: process takes desktop, and interpreter takes
    // the platform of process, so these three must stay in this order.
    sim::SimDesktop desktop;
    sim::SimProcess process;
    Interpreter interpreter;
};

TEST_F(IniAccess, ReadsWithoutRegardToLetterCase) {
    EXPECT_EQ(read("myapp|options|color"), "blue");
    // A bare file name and its full path under C:\WINDOWS reach the same file.
    EXPECT_EQ(read("C:\\WINDOWS\\MYAPP.INI|Options|Color"), "blue");
    EXPECT_EQ(read("WIN|Desktop|Wallpaper"), "leaves.bmp");
    EXPECT_EQ(read("WIN.INI|desktop|WALLPAPER"), "leaves.bmp");
    EXPECT_EQ(read("MYAPP|Options|Missing"), "");
    EXPECT_EQ(read("NOFILE|Options|Color"), "");
    EXPECT_EQ(read("MYAPP.CFG|Options|Color"), ""); // a name with a "." gets no ".INI"
    // The value is itself a reference, and reading the variable follows it: $VAL gives
    // MyApp|Options|Size, which gives 9.
    setVariable(interpreter, "$VAL", "MyApp|Options|Size");
    EXPECT_EQ(read("$VAL"), "9");
}

TEST_F(IniAccess, ReadsAtMost254Characters) {
    // All 300 characters go into the file, so the cut to 254 happens on reading.
    desktop.setProfile("MYAPP.INI", "Options", "Long", std::string(300, 'v'));
    EXPECT_EQ(read("MYAPP|Options|Long"), std::string(254, 'v'));
}

TEST_F(IniAccess, WritesKeepTheKeysCaseAndNeverReachTheStore) {
    setVariable(interpreter, "myapp|Options|Color", "red");
    // The value holds an "=" of its own, which must reach the file unchanged after the one that
    // ends the key.
    setVariable(interpreter, "myapp|New Section|NewKey", "x=y");
    setVariable(interpreter, "win|Desktop|TileWallpaper", "1");
    EXPECT_EQ(fileText("MYAPP.INI"),
              "[Options]\r\nColor=red\r\nSize=9\r\n\r\n[Other]\r\nK=v\r\n\r\n[New Section]\r\nNewKey=x=y\r\n");
    EXPECT_EQ(fileText("WIN.INI"), "[Desktop]\r\nWallpaper=leaves.bmp\r\nTileWallpaper=1\r\n");
    // The lookup ignores case, yet the key is listed as it was first written.
    EXPECT_EQ(desktop.profiles.keyNames("myapp.ini", "NEW SECTION"), std::vector<std::string>{"NewKey"});
    EXPECT_EQ(interpreter.state.variables->count(), 0u);
}

TEST_F(IniAccess, EmptyValueDeletesTheKeyOrWithAnEmptyKeyTheSection) {
    setVariable(interpreter, "MYAPP|Options|color", "");
    EXPECT_EQ(fileText("MYAPP.INI"), "[Options]\r\nSize=9\r\n\r\n[Other]\r\nK=v\r\n");
    // Size is still in the section here, so this removes the header together with a remaining key.
    setVariable(interpreter, "MYAPP|options|", "");
    EXPECT_EQ(fileText("MYAPP.INI"), "[Other]\r\nK=v\r\n");
    setVariable(interpreter, "WIN|Desktop|", "");
    EXPECT_EQ(fileText("WIN.INI"), "");
}

TEST_F(IniAccess, RefusedWriteChangesNothingAndIsSilent) {
    // A value other than 0 shows up a reset as well as a newly reported error.
    interpreter.state.errorLevel = 7;
    desktop.faults.failAfter(1, true, {sim::SeamCall::writeProfile, sim::SeamCall::writePrivate});
    setVariable(interpreter, "MYAPP|Options|Color", "red");
    setVariable(interpreter, "MYAPP|Options|", "");
    // Two faults fired means both the write and the section delete got as far as the profile call;
    // without this, the unchanged value would prove little.
    EXPECT_EQ(desktop.faults.fired.size(), 2u);
    EXPECT_EQ(read("MYAPP|Options|Color"), "blue");
    EXPECT_EQ(interpreter.state.errorLevel, 7);
}

TEST_F(IniAccess, NothingIsWrittenWhileClosing) {
    interpreter.state.closing = true;
    setVariable(interpreter, "MYAPP|Options|Color", "red");
    EXPECT_EQ(desktop.profiles.writes, 0);
}

// An INI file marked read-only is never written, whatever the profile service would do with it.
TEST_F(IniAccess, AReadOnlyIniFileIsNotWritten) {
    // INI files are files like any other: the ones the set-up wrote are made read-only
    for (const char* file : {"C:\\WINDOWS\\MYAPP.INI", "C:\\WINDOWS\\WIN.INI"}) {
        // An ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(desktop.file(file), nullptr) << file;
        desktop.file(file)->attributes = 0x21;
    }
    // The three calls cover a new value, a section delete through a full path, and a key delete in
    // WIN.INI.
    setVariable(interpreter, "MYAPP|Options|Color", "red");
    setVariable(interpreter, "C:\\WINDOWS\\MYAPP.INI|Other|", "");
    setVariable(interpreter, "WIN|Desktop|Wallpaper", "");
    EXPECT_EQ(desktop.profiles.writes, 0);
    EXPECT_EQ(read("MYAPP|Options|Color"), "blue");
    EXPECT_EQ(read("MYAPP|Other|K"), "v");
    EXPECT_EQ(read("WIN|Desktop|Wallpaper"), "leaves.bmp");
    // Clearing the read-only bit (0x21 to 0x20) is enough for the next write to succeed, so the
    // earlier refusal is not remembered.
    desktop.file("C:\\WINDOWS\\MYAPP.INI")->attributes = 0x20; // writable again
    setVariable(interpreter, "MYAPP|Options|Color", "red");
    EXPECT_EQ(read("MYAPP|Options|Color"), "red");
}

} // namespace
} // namespace zemok
