// One command line run on its own against a simulated program: the line is parsed as the run
// loop parses it and handed to the handler the command table has for it. errorLevel starts at
// an odd sentinel, so a test sees whether the command wrote it.
#pragma once

#include "base/CommandContext.h"
#include "base/Interpreter.h"
#include "base/ParsedLine.h"
#include "engine/CommandTable.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimProcess.h"
#include "variables/Expansion.h"

#include <memory>
#include <string>
#include <vector>

namespace zemok::test {

constexpr std::int16_t untouchedErrorLevel = 77;

// The lines that follow the command (a MESSAGE block, what GOTO rewinds to), given by the test.
struct ListedLines : LineSource {
    std::vector<std::string> lines;
    std::size_t next = 0;
    int rewinds = 0;

    bool nextLine(ShortString& text) override {
        if (atEnd()) return false;
        text = ShortString(lines[next++]);
        return true;
    }
    bool atEnd() override { return next >= lines.size(); }
    void rewind() override {
        next = 0;
        ++rewinds;
    }
};

struct CommandFixture {
    sim::SimDesktop desktop;
    sim::SimProcess process{desktop};
    Interpreter interpreter{process.platform()};
    ParsedLine line;
    ShortString rawLine;
    ListedLines source;
    RunControl control;
    Flow flow = Flow::Next;

    CommandFixture() {
        interpreter.state.variables = std::make_unique<VariableStore>();
        interpreter.state.ignoreCase = false;
    }

    // Runs `text` as the loop would after expansion; returns errorLevel (the flow is kept).
    int run(const std::string& text) {
        interpreter.state.errorLevel = untouchedErrorLevel;
        rawLine = ShortString(text);
        line = ParsedLine();
        line.line = rawLine;
        line.parseLine(false);
        CommandContext ctx{interpreter, line, rawLine, source, control};
        flow = runCommand(ctx);
        return interpreter.state.errorLevel;
    }

    std::string variable(const std::string& name) { return evaluateName(interpreter, name).str(); }
};

} // namespace zemok::test
