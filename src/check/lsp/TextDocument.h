// An open document as the editor has it: UTF-8 text, changed whole or piece by piece. Positions
// are the protocol's: a 0-based line and a column in UTF-16 code units; a line ends at CR LF, LF
// or CR.
#pragma once

#include "protocol/MessageChannel.h"

#include <string>

namespace zemok::check::lsp {

using protocol::Json;

class TextDocument {
  public:
    TextDocument(std::string text, long version) : text_(std::move(text)), version_(version) {}
    const std::string& text() const { return text_; }
    long version() const { return version_; }
    // One entry of didChange's contentChanges: a range and its new text, or the whole text.
    void applyChange(const Json& change);
    void setVersion(long version) { version_ = version; }
    // The line end the document uses most: what an inserted line ends with.
    std::string lineEnd() const;

  private:
    std::size_t offsetOf(std::size_t line, std::size_t character) const;

    std::string text_;
    long version_;
};

} // namespace zemok::check::lsp
