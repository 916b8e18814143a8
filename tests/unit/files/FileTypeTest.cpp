/*
 * Checks the type word that detectFileType gives for a file's content. Most contents go through a
 * helper that stores them as a file on a fresh simulated desktop; files that are missing, locked
 * or unreadable are set up by hand, because there the state of the file decides and not its bytes.
 */
#include "files/FileType.h"
#include "platform/sim/SimProcess.h"

#include <gtest/gtest.h>

namespace zemok {
namespace {

std::string typeOf(const std::string& content) {
    sim::SimDesktop desktop;
    sim::SimProcess process(desktop);
    desktop.addFile("C:\\F.DAT", content);
    return detectFileType(process.platform().files, "C:\\F.DAT");
}

TEST(FileTypeTest, ClassifiesByTheFirstBytes) {
    struct Case {
        const char* name;
        std::string content;
        const char* type;
    };
    // Fills the first 720 bytes, so the CR LF appended in its row lies at offsets 720 and 721, too
    // late to count.
    const std::string pad(720, 'x');
    // Several rows stand in pairs around a limit: %! at offset 9 makes PS but at offset 10 does
    // not, and four form feeds make BIN but three do not. The row of zero bytes passes its length,
    // 3 + 4 = 7, because a bare literal would end at the first zero.
    const Case cases[] = {
        {"CR LF text", "line1\r\nline2\r\n", "TXT"},
        {"LF text", "a\nb\n", "UNIX"},
        {"CR text", "a\rb\r", "MAC"},
        {"no line end", "abc", "OTHER"},
        {"two bytes", "ab", "OTHER"},
        {"empty", "", "OTHER"},
        {"PostScript", "%!PS-Adobe-3.0\r\n", "PS"},
        {"PostScript after a prefix", "\x04%!PS\n", "PS"},
        {"PostScript at offset 9", "123456789%!\r", "PS"},
        {"magic at offset 10", "1234567890%!PS\r\n", "TXT"},
        {"dict def", "x\r\n/a 10 dict def\r\n", "PS"},
        {"PCL escape &", "\x1b&l1O text\r\n", "PCL"},
        {"PCL escape *", "\x1b*t300R\r\n", "PCL"},
        {"escape without PCL form", "\x1b&L1\r\n", "TXT"},
        {"four form feeds", "a\r\n\f\f\f\f", "BIN"},
        {"three form feeds", "a\r\n\f\f\f", "TXT"},
        {"zero bytes count", std::string("a\r\n\0\0\0\0", 7), "BIN"},
        {"tabs do not count", "\t\t\t\t\ta\r\n", "TXT"},
        {"line end after the window", pad + "\r\n", "OTHER"},
        {"CR then LF later decides TXT", "a\rbc\n", "TXT"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typeOf(c.content), c.type) << c.name;
}

TEST(FileTypeTest, MissingOrLockedIsErrorAndUnreadableIsOther) {
    sim::SimDesktop desktop;
    sim::SimProcess process(desktop);
    EXPECT_EQ(detectFileType(process.platform().files, "C:\\NONE.TXT"), "ERROR");
    desktop.addFile("C:\\LOCK.TXT", "a\r\n");
    desktop.file("C:\\LOCK.TXT")->lockedForWriting = true;
    EXPECT_EQ(detectFileType(process.platform().files, "C:\\LOCK.TXT"), "ERROR");
    desktop.addFile("C:\\BAD.TXT", "a\r\n");
    // The content would be TXT if it could be read. A failed read therefore counts as no
    // recognised type, while the missing and the locked file above give ERROR.
    desktop.file("C:\\BAD.TXT")->unreadable = true;
    EXPECT_EQ(detectFileType(process.platform().files, "C:\\BAD.TXT"), "OTHER");
}

} // namespace
} // namespace zemok
