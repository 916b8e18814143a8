/*
 * Keeps a simulated desktop and process behind a private struct and lends out their Environment,
 * which must not be used after the CodePageDesktop is gone.
 */
#include "check/CodePageDesktop.h"

#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimProcess.h"

namespace zemok::check {

struct CodePageDesktop::Desktop {
    // Declared before process, which is built from it and destroyed first.
    sim::SimDesktop desktop;
    sim::SimProcess process{desktop};
};

CodePageDesktop::CodePageDesktop() : desktop_(std::make_unique<Desktop>()) {}
CodePageDesktop::~CodePageDesktop() = default;

Environment& CodePageDesktop::environment() { return desktop_->process.platform().environment; }

} // namespace zemok::check
