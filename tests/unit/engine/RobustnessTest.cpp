// Scripts of random lines built from the language's own pieces must run to their end without a
// crash or a hang (the sanitizer build checks memory on the way).
#include "base/RunEnd.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <random>

namespace zemok::test {
namespace {

std::string randomLine(std::mt19937& rng) {
    static const char* const pieces[] = {"GOTO ", ":",     ";",     "%",   "%%",   "%1", "%$A%",  "|",      "=", " ",
                                         "\t",    "TRACE", "EXACT", "REM", "$VAL", "x",  "LABEL", "%$VAL%", "ä", "///"};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1), count(0, 12);
    std::string line;
    for (std::size_t n = count(rng); n > 0; --n)
        line += pieces[pick(rng)];
    if (rng() % 50 == 0) line += std::string(300, 'y');
    return line;
}

TEST(RobustnessTest, RandomScriptsEndCleanly) {
    std::mt19937 rng(2026);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> lines;
        for (int n = 1 + static_cast<int>(rng() % 12); n > 0; --n)
            lines.push_back(randomLine(rng));
        // Every GOTO aims at a label no line has, so no jump can loop for ever; each search
        // still passes over the whole script.
        for (std::string& line : lines)
            if (line.find("GOTO") != std::string::npos) line = "GOTO nowhere " + std::to_string(round);
        sim::SimDesktop desktop;
        ProgramRun run = runScript(desktop, lines, round % 2 ? "/M" : "", "p1 p2");
        // The script's end, a GOTO that found no label, or a script refused whole (a UTF-8 one
        // with a character the ANSI code page lacks).
        ASSERT_TRUE(run.exitCode == 0 || run.exitCode == exitcode::labelNotFound ||
                    run.exitCode == exitcode::loadFailed)
            << "round " << round << ": " << run.exitCode;
    }
}

} // namespace
} // namespace zemok::test
