// How fast the run loop goes on the simulated desktop, where no line waits for the system: the
// counting loop of scripts/bench.sh in both modes, a jump over a 1,000-line script, the
// expansion of a line with several references, and loading the longest script memory mode takes.
// Rates are script lines per second ("items").
#include "base/Interpreter.h"
#include "support/Scenario.h"
#include "variables/Expansion.h"
#include "variables/SetVariable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zemok::bench {
namespace {

using Lines = std::vector<std::string>;

// SET, :LOOP, then INC, IF, GOTO LOOP and the two lines the search passes: 5 steps an iteration.
// The last one runs the then-part and searches down to :DONE. 5 n + 6 steps in all.
Lines countingLoop(long iterations) {
    return {"SET $I=0",  ":LOOP", "INC $I", "IF %$I%==>" + std::to_string(iterations) + " GOTO DONE",
            "GOTO LOOP", ":DONE"};
}

void runCountingLoop(benchmark::State& state, const std::string& switches) {
    const long iterations = state.range(0);
    Lines script = countingLoop(iterations);
    for (auto _ : state) {
        sim::SimDesktop desktop;
        test::ProgramRun run = test::runScript(desktop, script, switches);
        benchmark::DoNotOptimize(run.exitCode);
    }
    state.SetItemsProcessed(state.iterations() * (5 * iterations + 6));
}

void countingLoopInMemory(benchmark::State& state) { runCountingLoop(state, "/M"); }
void countingLoopStreaming(benchmark::State& state) { runCountingLoop(state, ""); }
BENCHMARK(countingLoopInMemory)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(countingLoopStreaming)->Arg(2000)->Unit(benchmark::kMillisecond);

// Each pass jumps from the top to the end of a 1,000-line script (every line on the way is
// expanded and classified) and back: 1,006 steps, 3 for the last pass.
void gotoOverThousandLines(benchmark::State& state) {
    const long passes = state.range(0);
    Lines script = {"SET $I=0", ":TOP", "INC $I", "IF %$I%==>" + std::to_string(passes) + " EXIT", "GOTO END"};
    while (script.size() < 999)
        script.push_back("REM a line the jump passes over, no. " + std::to_string(script.size()));
    script.insert(script.end(), {":END", "GOTO TOP"});
    for (auto _ : state) {
        sim::SimDesktop desktop;
        test::ProgramRun run = test::runScript(desktop, script, "/M");
        benchmark::DoNotOptimize(run.exitCode);
    }
    state.SetItemsProcessed(state.iterations() * (1006 * (passes - 1) + 5));
}
BENCHMARK(gotoOverThousandLines)->Arg(100)->Unit(benchmark::kMillisecond);

void expansionOfSeveralReferences(benchmark::State& state) {
    sim::SimDesktop desktop;
    sim::SimProcess process(desktop);
    Interpreter interpreter(process.platform());
    interpreter.state.variables = std::make_unique<VariableStore>();
    setVariable(interpreter, "=1", ShortString("first"));
    setVariable(interpreter, "$NAME", ShortString("C:\\DATA\\REPORT.TXT"));
    setVariable(interpreter, "$COUNT", ShortString("1234"));
    setVariable(interpreter, "$TARGET", ShortString("D:\\BACKUP"));
    const ShortString line("COPY %$NAME% %$TARGET%\\%1-%$COUNT%.TXT 100%% sure");
    for (auto _ : state) {
        ShortString expanded = expandLine(interpreter, line);
        benchmark::DoNotOptimize(expanded);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(expansionOfSeveralReferences);

// The longest script memory mode holds, read whole before its first line, EXIT, runs.
void loadingTheLongestMemoryScript(benchmark::State& state) {
    Lines script = {"EXIT"};
    while (script.size() < 16380)
        script.push_back("REM line " + std::to_string(script.size()) + " of the longest script memory mode holds");
    for (auto _ : state) {
        sim::SimDesktop desktop;
        test::ProgramRun run = test::runScript(desktop, script, "/M");
        benchmark::DoNotOptimize(run.exitCode);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(script.size()));
}
BENCHMARK(loadingTheLongestMemoryScript)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zemok::bench

BENCHMARK_MAIN();
