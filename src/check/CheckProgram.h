// The command line of zemok-check:
//   zemok-check [--json | --sarif] [--disable RULE[,RULE...]]... [--severity error|warning]
//               [--codepage N] SCRIPT... ("-" reads standard input)
//   zemok-check --lsp [--codepage N]     a language server on standard input and output
//   zemok-check --version | --help
// Exit code: 0 clean, 1 warnings only, 2 errors, a script that cannot be read, or a bad command line.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace zemok::check {

int runCheckProgram(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace zemok::check
