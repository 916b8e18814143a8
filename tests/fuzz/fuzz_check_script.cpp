// The checker on arbitrary bytes: it must end, and every finding must name a line of the
// script, a column of that line, a rule and a text; the exit code follows the findings. What a
// fix rewrites and every name the language server finds lie within their line.
#include "FuzzCheck.h"
#include "check/Checker.h"
#include "check/lsp/ScriptIndex.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

class Bytes : public zemok::InputFile {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    long read(char* buffer, std::size_t size) override {
        std::size_t n = std::min(size, size_ - at_);
        if (n > 0) std::memcpy(buffer, data_ + at_, n);
        at_ += n;
        return static_cast<long>(n);
    }
    bool rewind() override {
        at_ = 0;
        return true;
    }
    std::optional<zemok::OpenFileStamp> openStamp() override { return zemok::OpenFileStamp{size_, 0, 0, true}; }

  private:
    const std::uint8_t* data_;
    std::size_t size_, at_ = 0;
};

} // namespace

namespace {

bool withinLine(const zemok::check::CheckedScript& script, std::size_t line, std::size_t column, std::size_t length) {
    return line >= 1 && line <= script.lines.size() && column >= 1 &&
           column + length <= script.lines[line - 1].text.size() + 1;
}

void checkWhatTheServerFinds(const zemok::check::CheckResult& result) {
    for (const zemok::check::Finding& finding : result.findings)
        if (finding.fix) FUZZ_CHECK(withinLine(result.script, finding.line, finding.fix->column, finding.fix->length));
    zemok::check::lsp::ScriptIndex index = zemok::check::lsp::indexScript(result.script);
    for (const zemok::check::lsp::Occurrence& name : index.names)
        FUZZ_CHECK(withinLine(result.script, name.span.line, name.span.column, name.span.length));
    for (const zemok::check::lsp::MessageBlock& block : index.blocks)
        FUZZ_CHECK(block.first >= 1 && block.first <= block.last && block.last <= result.script.lines.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zemok::check::CheckResult result = zemok::check::checkScriptWhole(std::make_unique<Bytes>(data, size));
    checkWhatTheServerFinds(result);
    const zemok::check::Findings& findings = result.findings;
    bool error = false;
    for (const zemok::check::Finding& finding : findings) {
        FUZZ_CHECK(finding.line >= 1 && finding.line <= size + 1);
        FUZZ_CHECK(finding.column >= 1 && finding.column <= 256);
        FUZZ_CHECK(!finding.rule.empty() && !finding.text.empty());
        error = error || finding.severity == zemok::check::Severity::error;
    }
    FUZZ_CHECK(zemok::check::exitCodeOf(findings) == (error ? 2 : findings.empty() ? 0 : 1));
    return 0;
}
