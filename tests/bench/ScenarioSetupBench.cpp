// How long a dry run takes to read and stage the largest scenario it accepts (4 MB): one full of
// [ini] sections, one full of [environment] keys and one full of [window] entries. The time
// grows with the scenario's size alone; bytes per second are the scenario's ("bytes").
#include "dry/DryRun.h"
#include "dry/ScenarioReader.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace zemok::bench {
namespace {

// As many entries as fit in `bytes`, each made by `entry` from its number.
std::string filled(const std::string& head, const std::function<std::string(long)>& entry, std::size_t bytes) {
    std::string text = head;
    for (long n = 0;; ++n) {
        std::string next = entry(n);
        if (text.size() + next.size() > bytes) return text;
        text += next;
    }
}

void stage(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        dry::Scenario scenario = dry::readScenario(dry::parseIniText("bench.scenario", text), ".");
        dry::DryRun run(scenario);
        benchmark::DoNotOptimize(run.desktop().windows.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}

const std::size_t fullScenario = dry::maxScenarioBytes - 1024;

void stageIniSections(benchmark::State& state) {
    stage(state, filled(
                     "",
                     [](long n) {
                         return "[ini C:\\DATA\\APP.INI|Section" + std::to_string(n) + "]\nkey = value " +
                                std::to_string(n) + "\n";
                     },
                     static_cast<std::size_t>(state.range(0))));
}

void stageEnvironment(benchmark::State& state) {
    stage(state, filled(
                     "[environment]\n",
                     [](long n) { return "NAME" + std::to_string(n) + " = value " + std::to_string(n) + "\n"; },
                     static_cast<std::size_t>(state.range(0))));
}

void stageWindows(benchmark::State& state) {
    stage(state,
          filled(
              "",
              [](long n) { return "[window Window " + std::to_string(n) + "]\nclass = C" + std::to_string(n) + "\n"; },
              static_cast<std::size_t>(state.range(0))));
}

// A quarter and the whole of the cap: equal rates at both say the set-up is linear.
BENCHMARK(stageIniSections)->Arg(fullScenario / 4)->Arg(fullScenario)->Unit(benchmark::kMillisecond);
BENCHMARK(stageEnvironment)->Arg(fullScenario / 4)->Arg(fullScenario)->Unit(benchmark::kMillisecond);
BENCHMARK(stageWindows)->Arg(fullScenario / 4)->Arg(fullScenario)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zemok::bench
