// One command line of the interpreter run over a backend's platform, as the run loop runs it
// after expansion: the rules the interpreter keeps above the seam, seen from what the backend was
// asked. errorLevel starts at an odd sentinel, so a row sees whether the command wrote it.
#pragma once

#include "base/CommandContext.h"
#include "base/Interpreter.h"
#include "base/ParsedLine.h"
#include "engine/CommandTable.h"

#include <memory>
#include <string>

namespace zemok::contract {

class ContractLine {
  public:
    explicit ContractLine(Platform& platform) : interpreter_(platform) {
        interpreter_.state.variables = std::make_unique<VariableStore>();
    }
    // The error level after the line.
    int run(const std::string& text) {
        interpreter_.state.errorLevel = untouched;
        ShortString raw(text);
        ParsedLine line;
        line.line = raw;
        line.parseLine(false);
        NoLines source;
        RunControl control;
        CommandContext ctx{interpreter_, line, raw, source, control};
        runCommand(ctx);
        return interpreter_.state.errorLevel;
    }
    static constexpr int untouched = 77;

  private:
    struct NoLines : LineSource {
        bool nextLine(ShortString&) override { return false; }
        bool atEnd() override { return true; }
        void rewind() override {}
    };
    Interpreter interpreter_;
};

} // namespace zemok::contract
