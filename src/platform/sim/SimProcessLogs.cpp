// Log files of a simulated program: appended to the desktop's files as each line is written.
#include "platform/sim/SimProcess.h"

namespace zemok::sim {

namespace {

class SimAppendFile : public AppendFile {
  public:
    SimAppendFile(SimDesktop& desktop, std::string path) : desktop_(desktop), path_(std::move(path)) {}
    // The file may have been deleted meanwhile; a write then refuses, as one to a lost file would.
    bool appendLine(const std::string& text) override {
        SimFile* file = desktop_.file(path_);
        if (!file) return false;
        file->data += text + "\r\n";
        return true;
    }

  private:
    SimDesktop& desktop_;
    std::string path_;
};

} // namespace

std::unique_ptr<AppendFile> SimProcess::openForAppend(const std::string& name) {
    std::string path = desktop_.resolve(name);
    if (name.empty() || desktop_.isDirectory(path) || !desktop_.isDirectory(SimDesktop::parentDirectory(path)))
        return nullptr;
    SimFile* existing = desktop_.file(path);
    if (existing && (existing->attributes & 0x01u)) return nullptr; // read-only
    if (!existing) desktop_.addFile(path, "");
    return std::make_unique<SimAppendFile>(desktop_, path);
}

} // namespace zemok::sim
