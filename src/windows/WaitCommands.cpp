#include "windows/WaitCommands.h"

#include "base/NumberSyntax.h"

#include "platform/WinApiValues.h"
#include "windows/ShowModes.h"
#include "windows/Waits.h"
#include "windows/WindowLookup.h"
#include <iterator>

namespace zemok {

namespace {

// Numbers of these commands keep their low 16 bits.
std::optional<std::int32_t> shortNumber(std::string_view text) {
    std::optional<std::int32_t> n = parseNumber(text);
    if (!n) return std::nullopt;
    // 65537 becomes 1, for example.
    return lowSixteenBits(*n);
}

void waitForWindowCommand(CommandContext& ctx, WindowWaitMode mode) {
    Interpreter& interpreter = ctx.interpreter;
    InterpreterState& state = interpreter.state;
    ParsedLine& parsed = ctx.line;
    state.errorLevel = 0;
    std::int32_t seconds = 0;
    // A number counts as the time-out only when more text follows: "5 Report" waits up to 5
    // seconds for Report, while "5" alone is a title.
    if (parsed.firstBlank > 1) {
        ShortString word = parsed.firstWord();
        if (std::optional<std::int32_t> n = shortNumber(word)) {
            seconds = *n;
            parsed.consumeOperand(word);
        }
    }
    if (parsed.argument.empty()) {
        state.errorLevel = 2;
        return;
    }
    bool present = findWindowByTitle(interpreter, parsed.argument, state.ignoreCase) != 0;
    // WAITOPEN with the window present compares true with false, WAITCLOSE without it false with
    // true; both end here.
    if (present != (mode == WindowWaitMode::close)) {
        state.errorLevel = 2; // nothing to wait for
        return;
    }
    // Seconds of 0 or less, also the case without a number, set no time limit.
    waitForWindow(interpreter, parsed.argument, seconds, mode);
}

} // namespace

std::optional<WaitWord> waitWordOf(std::string_view upperArgument) {
    for (std::size_t i = 0; i < std::size(waitWords); ++i)
        if (upperArgument.substr(0, waitWords[i].size()) == waitWords[i]) return static_cast<WaitWord>(i);
    return std::nullopt;
}

// WAIT seconds | ON | OFF | DROP
Flow runWait(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    const ParsedLine& parsed = ctx.line;
    std::optional<WaitWord> word = waitWordOf(parsed.argumentUpper);
    if (word == WaitWord::off) {
        interpreter.state.waitForPrograms = false;
    } else if (word == WaitWord::on) {
        interpreter.state.waitForPrograms = true;
    } else if (word == WaitWord::drop) {
        showWindowAs(interpreter, interpreter.mainWindow, winapi::SW_SHOWMINIMIZED);
        waitForDrop(interpreter);
    } else if (std::optional<std::int32_t> seconds = shortNumber(parsed.argument)) {
        waitSeconds(interpreter, *seconds);
    }
    return Flow::Next;
}

// WAITOPEN [seconds] title
Flow runWaitOpen(CommandContext& ctx) {
    waitForWindowCommand(ctx, WindowWaitMode::open);
    return Flow::Next;
}

// WAITCLOSE [seconds] title
Flow runWaitClose(CommandContext& ctx) {
    waitForWindowCommand(ctx, WindowWaitMode::close);
    return Flow::Next;
}

} // namespace zemok
