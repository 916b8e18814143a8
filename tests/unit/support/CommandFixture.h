// One command run on its own against a simulated program: the line is parsed as the run loop
// parses it and handed to the command's handler. errorLevel starts at an odd sentinel, so a
// test sees whether the command wrote it.
#pragma once

#include "engine/Interpreter.h"
#include "engine/ParsedLine.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimProcess.h"
#include "variables/Expansion.h"

#include <memory>
#include <string>

namespace zemok::test {

constexpr std::int16_t untouchedErrorLevel = 77;

struct CommandFixture {
    sim::SimDesktop desktop;
    sim::SimProcess process{desktop};
    Interpreter interpreter{process.platform()};
    ParsedLine line;

    CommandFixture() {
        interpreter.state.variables = std::make_unique<VariableStore>(16, 4);
        interpreter.state.ignoreCase = false;
    }

    template <typename Handler> int run(Handler handler, const std::string& text) {
        interpreter.state.errorLevel = untouchedErrorLevel;
        line = ParsedLine();
        line.line = ShortString(text);
        line.parseLine(false);
        handler(interpreter, line);
        return interpreter.state.errorLevel;
    }

    std::string variable(const std::string& name) { return evaluateName(interpreter, name).str(); }
};

} // namespace zemok::test
