/*
 * Turns two lists of lines into a unified diff. The pair is first reduced to one sequence of keep,
 * remove and add steps, which is then cut into hunks around the changes. Equal lines at both ends
 * are matched directly, so the quadratic table covers only what lies between them. Step indexes
 * count from 0 in the whole texts, and only the hunk header turns them into line numbers.
 */
#include "dry/LineDiff.h"

#include <algorithm>
#include <cstdint>

namespace zemok::dry {

namespace {

constexpr std::size_t context = 3;
// At 4 bytes a cell this is about 64 MiB: 4096 by 4096 lines still get a table, 4096 by 4097 do
// not.
constexpr std::size_t maxTableCells = 16u << 20; // beyond this the middle is shown as replaced whole

enum class Op { keep, remove, add };

struct Step {
    Op op;
    // The index a step does not consume is a position that may be one past the end of its text, so
    // it must not be read as a line.
    std::size_t expected, actual; // line indexes in each text
};

// The longest common subsequence of the middle parts, by the classic table.
std::vector<Step> middleSteps(const std::vector<std::string>& a, const std::vector<std::string>& b, std::size_t from,
                              std::size_t aEnd, std::size_t bEnd) {
    std::size_t n = aEnd - from, m = bEnd - from;
    std::vector<Step> steps;
    if (n * m > maxTableCells) {
        for (std::size_t i = 0; i < n; ++i)
            steps.push_back({Op::remove, from + i, from});
        for (std::size_t j = 0; j < m; ++j)
            steps.push_back({Op::add, aEnd, from + j});
        return steps;
    }
    std::vector<std::uint32_t> table((n + 1) * (m + 1), 0);
    // Length of the longest common subsequence of the lines from i in a and from j in b; the extra
    // zero row and column stand for an exhausted side.
    auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return table[i * (m + 1) + j]; };
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            at(i, j) = a[from + i] == b[from + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    std::size_t i = 0, j = 0;
    // A tie goes to removal, so old lines come before new ones. Testing j == m first keeps at(i, j
    // + 1) inside the row.
    while (i < n || j < m) {
        if (i < n && j < m && a[from + i] == b[from + j])
            steps.push_back({Op::keep, from + i++, from + j++});
        else if (i < n && (j == m || at(i + 1, j) >= at(i, j + 1)))
            steps.push_back({Op::remove, from + i++, from + j});
        else
            steps.push_back({Op::add, from + i, from + j++});
    }
    return steps;
}

std::vector<Step> allSteps(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    std::size_t suffix = 0;
    // Leaving out the prefix keeps a line from counting twice: {x} and {x, x} give prefix 1,
    // suffix 0 and one added x.
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    std::vector<Step> steps;
    for (std::size_t k = 0; k < prefix; ++k)
        steps.push_back({Op::keep, k, k});
    std::vector<Step> middle = middleSteps(a, b, prefix, a.size() - suffix, b.size() - suffix);
    steps.insert(steps.end(), middle.begin(), middle.end());
    for (std::size_t k = suffix; k > 0; --k)
        steps.push_back({Op::keep, a.size() - k, b.size() - k});
    return steps;
}

std::string hunkHeader(const std::vector<Step>& steps, std::size_t first, std::size_t last) {
    std::size_t removed = 0, added = 0;
    for (std::size_t k = first; k < last; ++k) {
        // A kept line counts on both sides: 6 keeps, 1 remove and 2 adds give 7 and 8.
        removed += steps[k].op != Op::add;
        added += steps[k].op != Op::remove;
    }
    return "@@ -" + std::to_string(steps[first].expected + 1) + "," + std::to_string(removed) + " +" +
           std::to_string(steps[first].actual + 1) + "," + std::to_string(added) + " @@";
}

} // namespace

std::vector<std::string> unifiedDiff(const std::vector<std::string>& expected, const std::vector<std::string>& actual,
                                     const std::string& expectedName, const std::string& actualName) {
    if (expected == actual) return {};
    std::vector<Step> steps = allSteps(expected, actual);
    std::vector<std::string> out = {"--- " + expectedName, "+++ " + actualName};
    std::vector<std::size_t> changes;
    for (std::size_t k = 0; k < steps.size(); ++k)
        if (steps[k].op != Op::keep) changes.push_back(k);
    // Changes closer than twice the context share one hunk.
    for (std::size_t g = 0; g < changes.size();) {
        std::size_t h = g;
        // Changes at steps 10 and 17 have 6 kept steps between them and share a hunk; at 10 and 18
        // the hunks cover 7 to 13 and 15 to 21, without overlap.
        while (h + 1 < changes.size() && changes[h + 1] - changes[h] - 1 <= 2 * context)
            ++h;
        std::size_t first = changes[g] > context ? changes[g] - context : 0;
        std::size_t last = std::min(steps.size(), changes[h] + 1 + context);
        out.push_back(hunkHeader(steps, first, last));
        for (std::size_t k = first; k < last; ++k) {
            const Step& step = steps[k];
            if (step.op == Op::keep) out.push_back(" " + expected[step.expected]);
            if (step.op == Op::remove) out.push_back("-" + expected[step.expected]);
            if (step.op == Op::add) out.push_back("+" + actual[step.actual]);
        }
        g = h + 1;
    }
    return out;
}

} // namespace zemok::dry
