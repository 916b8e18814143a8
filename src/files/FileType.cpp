#include "files/FileType.h"

namespace zemok {

namespace {

bool isControlByte(unsigned char ch) { return ch < 32 && ch != 9 && ch != 10 && ch != 13; }

bool looksLikePostScript(const std::string& text) {
    std::size_t magic = text.find("%!");
    // The mark may start at offsets 0 to 9, and a byte must follow it; a head that ends right
    // after "%!" does not match here.
    if (magic != std::string::npos && magic <= 9 && magic + 2 < text.size()) {
        char next = text[magic + 2];
        if (next == '\n' || next == '\r' || next == 'P' || next == 'p') return true;
    }
    std::size_t dict = text.find(" dict def");
    if (dict != std::string::npos && dict + 9 < text.size()) {
        char next = text[dict + 9];
        if (next == '\n' || next == '\r' || next == ' ' || next == '/') return true;
    }
    return false;
}

bool pclSequenceAt(const std::string& text, const char* escape) {
    std::size_t at = text.find(escape);
    // Only the first occurrence of the escape is examined. ESC, "&", "l", "1" matches: a
    // lower-case letter, then a sign or digit.
    if (at == std::string::npos || at + 3 >= text.size()) return false;
    char letter = text[at + 2], next = text[at + 3];
    return letter >= 'a' && letter <= 'z' && (next == '+' || next == '-' || (next >= '0' && next <= '9'));
}

std::string lineEndKind(const std::string& text) {
    int controls = 0;
    bool seenCr = false;
    std::string decided;
    for (char c : text) {
        // Counting goes on after the line end is decided, so a fourth control byte still turns
        // "TXT" into "BIN".
        if (controls >= 4) break;
        unsigned char ch = static_cast<unsigned char>(c);
        if (isControlByte(ch)) {
            ++controls;
        } else if (decided.empty()) {
            if (ch == '\r' && seenCr)
                decided = "MAC";
            else if (ch == '\r')
                seenCr = true;
            else if (ch == '\n')
                decided = seenCr ? "TXT" : "UNIX";
        }
    }
    if (controls >= 4) return "BIN";
    return decided.empty() ? "OTHER" : decided;
}

} // namespace

std::string classifyFileHead(std::string text) {
    for (char& ch : text)
        if (ch == 0) ch = 1; // a zero byte counts as a control byte
    if (looksLikePostScript(text)) return "PS";
    if (pclSequenceAt(text, "\x1b&") || pclSequenceAt(text, "\x1b*")) return "PCL";
    return lineEndKind(text);
}

std::optional<std::string> readFileHeadType(InputFile& file) {
    std::string head(fileTypeWindow, '\0');
    std::size_t got = 0;
    while (got < head.size()) {
        long n = file.read(&head[got], head.size() - got);
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got < 3) return "OTHER";
    head.resize(got);
    return classifyFileHead(head);
}

// A file whose head cannot be read is no text.
std::string detectFileType(FileSystem& files, const std::string& name) {
    if (!files.canOpenShared(name)) return "ERROR";
    auto file = files.openRead(name);
    if (!file) return "OTHER";
    return readFileHeadType(*file).value_or("OTHER");
}

} // namespace zemok
