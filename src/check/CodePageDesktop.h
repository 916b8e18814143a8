// An empty simulated desktop, whose ANSI code page (1252) turns a UTF-8 script's lines into what
// the interpreter reads; nothing of the host is looked at.
#pragma once

#include "platform/Environment.h"

#include <memory>

namespace zemok::check {

class CodePageDesktop {
  public:
    CodePageDesktop();
    ~CodePageDesktop();
    CodePageDesktop(const CodePageDesktop&) = delete;
    CodePageDesktop& operator=(const CodePageDesktop&) = delete;

    Environment& environment();

  private:
    struct Desktop;
    std::unique_ptr<Desktop> desktop_;
};

} // namespace zemok::check
