// Log files the program appends to while it runs. Each line is handed to the system as it is
// written, never held in the program, so a program that is killed loses nothing it logged.
#pragma once

#include <memory>
#include <string>

namespace zemok {

class AppendFile {
  public:
    virtual ~AppendFile() = default;
    // Appends the text and a line end; false when the system refuses the write.
    virtual bool appendLine(const std::string& text) = 0;
};

class LogFiles {
  public:
    virtual ~LogFiles() = default;
    // Opens the file for appending, creating it when missing; null when it cannot be opened.
    virtual std::unique_ptr<AppendFile> openForAppend(const std::string& name) = 0;
};

} // namespace zemok
