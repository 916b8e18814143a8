// What every contract test starts from: a backend and a work directory in it, with files made
// through the seam itself (a log file appended to is a file like any other).
#pragma once

#include "ContractBackend.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace zemok::contract {

class Contract : public ::testing::Test {
  protected:
    Contract() : backend_(makeBackend()), platform(backend_->platform()), dir(backend_->workDirectory()) {}

    std::string path(const std::string& name) const { return dir + "\\" + name; }
    // Creates the file `name` in the work directory with one line of text.
    void makeFile(const std::string& name, const std::string& line = "x") {
        std::unique_ptr<AppendFile> file = platform.logs.openForAppend(path(name));
        ASSERT_TRUE(file) << name;
        ASSERT_TRUE(file->appendLine(line)) << name;
    }
    bool exists(const std::string& name) { return platform.dos.fileAttributes(path(name)).has_value(); }
    bool underWine() { return backend_->underWine(); }
    void otherCopyHoldsGlobalsLock(bool hold) { backend_->otherCopyHoldsGlobalsLock(hold); }
    std::string endingProgram() { return backend_->endingProgram(); }
    bool behindTheSystem(const std::string& from, const std::string& to = "") {
        return backend_->behindTheSystem(from, to);
    }

    // What a row expects: the Windows answer, or under Wine the answer Wine gives instead, for
    // the reason given; the difference is printed, so a row is never passed over in silence.
    template <typename T> T windowsOr(T windows, T wine, const char* reason) {
        if (!underWine()) return windows;
        std::printf("  [Wine differs] %s: %s\n", ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                    reason);
        return wine;
    }

  private:
    std::unique_ptr<ContractBackend> backend_;

  protected:
    Platform& platform;
    const std::string dir;
};

// Upper case, so names compare as the file system compares them.
std::string upper(std::string text);

} // namespace zemok::contract
