// The editor's changes applied piece by piece: positions count UTF-16 units of the line, a line
// ends at CR LF, LF or CR, and a position past a line's end or the last line is that end.
#include "check/lsp/TextDocument.h"

#include <gtest/gtest.h>

namespace zemok::test {
namespace {

using check::lsp::Json;
using check::lsp::TextDocument;

Json rangeChange(int line, int from, int toLine, int to, const std::string& text) {
    return {
        {"range", {{"start", {{"line", line}, {"character", from}}}, {"end", {{"line", toLine}, {"character", to}}}}},
        {"text", text}};
}

TEST(LspTextDocument, AppliesEachChangeWhereTheEditorPutIt) {
    struct Row {
        const char* what;
        std::string before;
        Json change;
        std::string after;
    } rows[] = {
        {"a letter inside a line", "WAITOPN 10\r\nEXIT\r\n", rangeChange(0, 6, 0, 6, "E"), "WAITOPEN 10\r\nEXIT\r\n"},
        {"past CR LF, LF and CR", "A\r\nB\nC\rD", rangeChange(3, 0, 3, 1, "X"), "A\r\nB\nC\rX"},
        {"after a two-byte letter", "MD B\xc3\xbcro\r\n", rangeChange(0, 5, 0, 5, "X"), "MD B\xc3\xbcXro\r\n"},
        {"after a letter of two UTF-16 units", "REM \xf0\x9f\x98\x80x\r\n", rangeChange(0, 6, 0, 7, "y"),
         "REM \xf0\x9f\x98\x80y\r\n"},
        {"across lines", "A\r\nB\r\nC\r\n", rangeChange(0, 1, 2, 0, "-"), "A-C\r\n"},
        {"past the line's end", "AB\r\nC", rangeChange(0, 99, 0, 99, "!"), "AB!\r\nC"},
        {"past the last line", "AB", rangeChange(7, 0, 7, 0, "\r\nC"), "AB\r\nC"},
        {"the whole text", "old", Json{{"text", "new\r\n"}}, "new\r\n"},
    };
    for (const Row& row : rows) {
        TextDocument document(row.before, 1);
        document.applyChange(row.change);
        EXPECT_EQ(document.text(), row.after) << row.what;
    }
}

TEST(LspTextDocument, AnInsertedLineEndsAsTheDocumentsLinesDo) {
    EXPECT_EQ(TextDocument("A\r\nB", 1).lineEnd(), "\r\n");
    EXPECT_EQ(TextDocument("A\nB", 1).lineEnd(), "\n");
    EXPECT_EQ(TextDocument("A", 1).lineEnd(), "\r\n");
}

} // namespace
} // namespace zemok::test
