// Names made full as Windows makes them, where the seam's contract cannot show it (a drive never
// entered, a network name, the parts kept): the rules every backend shares are rows of the
// contract's file table.
#include "platform/sim/SimFullName.h"

#include <gtest/gtest.h>

namespace zemok::sim {
namespace {

// The current drive is D:, at D:\WORK; C: was left at C:\DATA\SUB; E: never entered.
std::string full(const std::string& name) {
    // The second argument is the current drive, used when the name has none; the callback supplies
    // the directory a relative name starts from on a given drive.
    return fullNameOf(name, 'D',
                      [](char drive) {
                          // A drive other than D: and C: answers with its root, which is why "E:X"
                          // becomes E:\X.
                          return drive == 'D'   ? std::string("D:\\WORK")
                                 : drive == 'C' ? "C:\\DATA\\SUB"
                                                : std::string(1, drive) + ":\\";
                      })
        .text();
}

TEST(SimFullName, NamesAreMadeFullAsWindowsMakesThem) {
    struct Case {
        const char* name;
        const char* full;
    };
    const Case cases[] = {
        {"C:\\A\\B.TXT", "C:\\A\\B.TXT"},
        {"C:\\A/../../../../SLASH.TXT", "C:\\SLASH.TXT"},
        {"C:\\A\\\\B//C", "C:\\A\\B\\C"},
        {"C:\\", "C:\\"},
        {"C:\\..", "C:\\"},
        {"C:", "C:\\DATA\\SUB"},
        {"C:..\\X.INI", "C:\\DATA\\X.INI"},
        {"E:X", "E:\\X"},
        {"..\\..\\..\\UP.TXT", "D:\\UP.TXT"},
        {"/SOMEDIR/ABS.TXT", "D:\\SOMEDIR\\ABS.TXT"},
        {"", "D:\\WORK"},
        {"...\\NAME", "D:\\WORK\\...\\NAME"},
        {"C:\\A\\.. ", "C:\\A"},
        {"C:\\A\\...", "C:\\A"},
        {"\\\\SERVER\\SHARE\\DIR\\..\\..\\F.TXT", "\\\\SERVER\\SHARE\\F.TXT"},
        {"//server/share/f.txt", "\\\\server\\share\\f.txt"}, // every part as it was written
    };
    for (const Case& c : cases)
        EXPECT_EQ(full(c.name), c.full) << "name: " << c.name;
}

// Traced: A is added and dropped, the second ".." finds nothing to drop, B is added, "." is
// skipped, ".." drops B, and C remains. The name starts at a root, so the callback's X and Y must
// not appear among the parts.
TEST(SimFullName, NoPartOfAFullNameClimbs) {
    FullName name = fullNameOf("C:\\A\\..\\..\\B/./../C", 'C', [](char) { return std::string("C:\\X\\Y"); });
    EXPECT_EQ(name.drive, 'C');
    EXPECT_EQ(name.parts, std::vector<std::string>{"C"});
}

} // namespace
} // namespace zemok::sim
