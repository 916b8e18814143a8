// The checker on arbitrary bytes: it must end, and every finding must name a line of the
// script, a column of that line, a rule and a text; the exit code follows the findings.
#include "FuzzCheck.h"
#include "check/Checker.h"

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

  private:
    const std::uint8_t* data_;
    std::size_t size_, at_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zemok::check::Findings findings = zemok::check::checkScript(std::make_unique<Bytes>(data, size));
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
