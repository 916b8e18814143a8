#include "engine/ConditionTable.h"

#include "base/TextOps.h"
#include "engine/TextConditions.h"
#include "files/ExistCondition.h"
#include "files/NetworkConditions.h"
#include "windows/WindowCondition.h"

namespace zemok {

namespace {

struct ConditionEntry {
    std::string_view keyword; // followed by one blank
    ConditionHandler evaluate;
};

constexpr ConditionEntry conditionTable[] = {
    {"ERRORLEVEL ", errorLevelCondition}, {"WINDOW ", windowCondition},   {"EXIST ", existCondition},
    {"REMOTE ", remoteCondition},         {"NETPORT ", netportCondition},
};

} // namespace

// A keyword is matched in any case; without one, "==" after at least one character compares.
ConditionOutcome evaluateCondition(CommandContext& ctx) {
    ParsedLine& line = ctx.line;
    // Most conditions are comparisons: a first letter no keyword has turns each entry away at once.
    char first = line.argument.empty() ? '\0' : upperChar(line.argument[0]);
    for (const ConditionEntry& entry : conditionTable)
        if (first == entry.keyword[0] && startsWithIgnoringCase(line.argument, entry.keyword)) {
            line.argument.erase(0, entry.keyword.size());
            eraseLeading(line.argument, ' ');
            return entry.evaluate(ctx);
        }
    std::size_t equals = line.argument.find("==");
    if (equals != ShortString::npos && equals >= 1) return compareCondition(ctx, equals);
    return std::nullopt;
}

} // namespace zemok
