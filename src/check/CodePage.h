// Text in one ANSI code page, turned from and into UTF-8 by the system the checker runs on
// (Windows' own conversion, or the C library's iconv elsewhere). The checker reads a UTF-8
// script through it, as the interpreter does on a system of that code page.
#pragma once

#include "platform/Environment.h"

#include <optional>
#include <string>
#include <string_view>

namespace zemok::check {

class CodePage : public Environment {
  public:
    explicit CodePage(unsigned number) : number_(number) {}
    unsigned number() const { return number_; }
    // False when this system cannot convert text of that code page.
    bool known() const;

    std::optional<std::string> utf8ToAnsi(std::string_view text) override;
    // The ANSI bytes as UTF-8; a byte the code page does not define becomes U+FFFD.
    std::string ansiToUtf8(std::string_view text) const;

    // Only the conversion is asked of it.
    std::vector<std::string> environmentStrings() override { return {}; }
    unsigned runningCopies() override { return 1; }

  private:
    unsigned number_;
};

// The system's ANSI code page: Windows' own, 1252 elsewhere.
unsigned systemCodePage();

// A file name as the command line gave it, as UTF-8: Windows gives it in its ANSI code page,
// other systems in UTF-8 already.
std::string hostNameToUtf8(const std::string& name);

} // namespace zemok::check
