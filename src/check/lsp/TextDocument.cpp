#include "check/lsp/TextDocument.h"

#include <algorithm>

namespace zemok::check::lsp {

namespace {

// The bytes a UTF-8 sequence starting with `lead` has, and the UTF-16 units it takes.
std::size_t sequenceBytes(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

} // namespace

// Past the end of a line, the position is the line's end; past the last line, the text's end.
std::size_t TextDocument::offsetOf(std::size_t line, std::size_t character) const {
    std::size_t at = 0;
    for (std::size_t passed = 0; passed < line; ++passed) {
        std::size_t end = text_.find_first_of("\r\n", at);
        if (end == std::string::npos) return text_.size();
        at = end + (text_.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    for (std::size_t units = 0; units < character && at < text_.size() && text_[at] != '\r' && text_[at] != '\n';) {
        std::size_t bytes = sequenceBytes(static_cast<unsigned char>(text_[at]));
        units += bytes == 4 ? 2 : 1;
        at = std::min(text_.size(), at + bytes);
    }
    return at;
}

void TextDocument::applyChange(const Json& change) {
    std::string text = change.at("text").get<std::string>();
    if (!change.contains("range")) {
        text_ = std::move(text);
        return;
    }
    const Json& range = change.at("range");
    std::size_t from =
        offsetOf(range.at("start").at("line").get<std::size_t>(), range.at("start").at("character").get<std::size_t>());
    std::size_t to =
        offsetOf(range.at("end").at("line").get<std::size_t>(), range.at("end").at("character").get<std::size_t>());
    if (to < from) std::swap(from, to);
    text_.replace(from, to - from, text);
}

std::string TextDocument::lineEnd() const {
    std::size_t end = text_.find_first_of("\r\n");
    if (end == std::string::npos || text_.compare(end, 2, "\r\n") == 0) return "\r\n";
    return text_.substr(end, 1);
}

} // namespace zemok::check::lsp
