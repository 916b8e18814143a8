// Log files of a simulated program: appended to the desktop's files as each line is written. An
// open log is held as Windows holds it (no sharing of deletion): it cannot be deleted, replaced
// or renamed while the program has it open.
#include "platform/sim/SimLogFiles.h"

#include "platform/sim/SimOpenFiles.h"

namespace zemok::sim {

namespace {

class SimAppendFile : public AppendFile {
  public:
    SimAppendFile(SimDesktop& desktop, const std::string& path) : hold_(desktop, path) {}
    // A test may have removed the file meanwhile; a write then refuses, as one to a lost file would.
    bool appendLine(const std::string& text) override {
        SimFile* file = hold_.file();
        if (!file || hold_.desktop().faults.fire(SeamCall::appendLine)) return false;
        file->data += text + "\r\n";
        return true;
    }

  private:
    SimFileHold hold_;
};

} // namespace

std::unique_ptr<AppendFile> SimLogFiles::openForAppend(const std::string& name) {
    std::string path = desktop_.resolve(name);
    if (desktop_.faults.fire(SeamCall::openForAppend)) return nullptr;
    if (name.empty() || desktop_.isDirectory(path) || !desktop_.isDirectory(SimDesktop::parentDirectory(path)))
        return nullptr;
    if (!desktop_.file(path)) desktop_.addFile(path, "");
    return std::make_unique<SimAppendFile>(desktop_, path);
}

} // namespace zemok::sim
