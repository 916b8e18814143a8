// What every contract test starts from: a backend and a work directory in it, with files made
// through the seam itself (a log file appended to is a file like any other).
#pragma once

#include "ContractBackend.h"

#include <gtest/gtest.h>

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

  private:
    std::unique_ptr<ContractBackend> backend_;

  protected:
    Platform& platform;
    const std::string dir;
};

// Upper case, so names compare as the file system compares them.
std::string upper(std::string text);

} // namespace zemok::contract
