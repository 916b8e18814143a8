#include "variables/VariableCommands.h"

#include "base/NumberSyntax.h"
#include "base/TextOps.h"
#include "variables/Expansion.h"
#include "variables/GlobalVariables.h"
#include "variables/SetVariable.h"

#include <cstdint>

namespace zemok {

namespace {

// The first occurrence of `separator` in `text`, compared in upper case when ignoreCase is on.
std::size_t findSeparator(const ShortString& text, const ShortString& separator, bool ignoreCase) {
    // An empty separator never matches, so the text stays whole in the second piece.
    if (separator.empty()) return ShortString::npos;
    if (!ignoreCase) return text.find(separator);
    // The position found here is used to cut the original text, so upperCase must keep the length.
    return upperCase(text).find(upperCase(separator));
}

struct Pieces {
    ShortString first, second;
};

Pieces splitAtPosition(const ShortString& text, std::int16_t position) {
    if (position <= 0) return {ShortString(), text};
    std::size_t n = static_cast<std::size_t>(position);
    return {text.substr(0, n), text.substr(n)};
}

Pieces splitAtSeparator(const ShortString& text, const ShortString& separator, bool ignoreCase) {
    std::size_t at = findSeparator(text, separator, ignoreCase);
    if (at == ShortString::npos) return {ShortString(), text};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

// A quoted separator is always a separator; an unquoted number is a position.
Pieces splitBy(const ShortString& text, const ShortString& where, bool ignoreCase) {
    if (where[0] == '"' || where[0] == '\'') {
        // A lone quote gives an empty separator.
        ShortString separator = where.size() >= 2 ? where.substr(1, where.size() - 2) : ShortString();
        return splitAtSeparator(text, separator, ignoreCase);
    }
    // Only the low 16 bits count: 40000 becomes -25536, and a position of zero or less puts the
    // whole text in the second piece.
    if (std::optional<std::int32_t> position = parseNumber(where))
        return splitAtPosition(text, lowSixteenBits(*position));
    return splitAtSeparator(text, where, ignoreCase);
}

// A global's value is read and the sum published under one hold of the globals' lock, so the
// increments of copies that run at the same time all count.
} // namespace

// SET name=value
Flow runSet(CommandContext& ctx) {
    const ShortString& argument = ctx.line.argument;
    std::size_t equals = argument.find('=');
    if (equals == ShortString::npos || equals == 0) return Flow::Next;
    // Blanks are trimmed from the value only; any before the "=" stay in the name.
    ShortString value = trimRightChar(trimLeftChar(argument.substr(equals + 1), ' '), ' ');
    setVariable(ctx.interpreter, argument.substr(0, equals), value);
    return Flow::Next;
}

// INC name [step]
Flow runInc(CommandContext& ctx) {
    ParsedLine& parsed = ctx.line;
    ShortString written = parsed.firstWord();
    ShortString stepText;
    if (parsed.firstBlank > 1) {
        parsed.consumeOperand(written);
        stepText = parsed.argument;
    }
    Interpreter& interpreter = ctx.interpreter;
    VariableName name = readVariableName(written);
    std::optional<GlobalsTransaction> transaction;
    if (name.kind == NameKind::global) transaction.emplace(interpreter);
    std::optional<std::int32_t> current = parseNumber(evaluateName(interpreter, name));
    if (!current) {
        interpreter.state.errorLevel = 2;
        return Flow::Next;
    }
    interpreter.state.errorLevel = 0;
    std::int32_t step = parseNumber(stepText).value_or(1);
    std::uint32_t sum = static_cast<std::uint32_t>(*current) + static_cast<std::uint32_t>(step);
    char text[numberTextRoom];
    setVariable(interpreter, name, std::string_view(text, formatNumberInto(text, static_cast<std::int32_t>(sum))));
    return Flow::Next;
}

// SPLIT name separator-or-position
Flow runSplit(CommandContext& ctx) {
    ParsedLine& parsed = ctx.line;
    if (parsed.firstBlank <= 1) return Flow::Next;
    ShortString name = parsed.firstWord();
    parsed.consumeOperand(name);
    const ShortString& where = parsed.argument;
    if (where.empty()) return Flow::Next;
    Interpreter& interpreter = ctx.interpreter;
    // Both pieces are ready before either is stored, so SPLIT $P1 can split an earlier result.
    Pieces pieces = splitBy(evaluateName(interpreter, name), where, interpreter.state.ignoreCase);
    setVariable(interpreter, "$P1", pieces.first);
    setVariable(interpreter, "$P2", pieces.second);
    return Flow::Next;
}

} // namespace zemok
