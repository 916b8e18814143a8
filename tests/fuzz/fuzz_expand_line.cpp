// One line expanded over a store that holds script variables, a chain of "$VAL" indirections,
// parameters, INI keys, globals and environment strings. The input's first line (up to the
// first LF) becomes the value of "$VAL", so the fuzzer builds chains of its own, itself
// included; the rest is the line to expand.
#include "FuzzCheck.h"
#include "base/Interpreter.h"
#include "platform/sim/SimProcess.h"
#include "variables/Expansion.h"
#include "variables/SetVariable.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

struct ExpansionBench {
    ExpansionBench() : process(desktop), interpreter(process.platform()) {
        interpreter.state.variables = std::make_unique<zemok::VariableStore>();
        desktop.environment = {"PATH=C:\\WINDOWS;C:\\DOS", "TEMP=C:\\TEMP", "$$ENV=from the environment"};
        desktop.profiles.set("MYAPP.INI", "Options", "Color", "red");
        desktop.profiles.set("WIN.INI", "Desktop", "Wallpaper", "%$A%");
        desktop.profiles.set("C:\\CFG\\MY.CFG", "S", "K", "$VAL");
        const char* const variables[][2] = {
            {"=0", "C:\\S\\DEMO.SCR"},
            {"=1", "first"},
            {"=2", "%1"},
            {"$A", "x"},
            {"$B", "%$A%"},
            {"$C", "$B"},
            {"$D", "$VAL"},
            {"$E", "MYAPP|Options|Color"},
            {"$$G", "global"},
            {"$$COUNT", "41"},
        };
        for (const auto& [name, value] : variables)
            zemok::setVariable(interpreter, name, value);
        zemok::setVariable(interpreter, "$LONG", std::string(200, 'L'));
    }
    zemok::sim::SimDesktop desktop;
    zemok::sim::SimProcess process;
    zemok::Interpreter interpreter;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ExpansionBench bench;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t newline = input.find('\n');
    std::string_view chain = newline == std::string_view::npos ? std::string_view() : input.substr(0, newline);
    std::string_view line = newline == std::string_view::npos ? input : input.substr(newline + 1);
    zemok::setVariable(bench.interpreter, "$VAL", chain.substr(0, zemok::ShortString::maxLength));
    zemok::ShortString expanded = zemok::expandLine(bench.interpreter, zemok::ShortString(line));
    FUZZ_CHECK(expanded.size() <= zemok::ShortString::maxLength);
    // A line of a script in memory is expanded from its plan, to the same text.
    zemok::ShortString planned("left over");
    zemok::ExpansionPlan(zemok::ShortString(line)).expandInto(bench.interpreter, planned);
    FUZZ_CHECK(planned == expanded);
    zemok::ShortString value = zemok::evaluateName(bench.interpreter, zemok::ShortString(line));
    FUZZ_CHECK(value.size() <= zemok::ShortString::maxLength);
    FUZZ_CHECK(bench.interpreter.state.errorLevel == 0);
    return 0;
}
