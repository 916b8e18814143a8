// The lines of a log file on the simulated desktop, each without the time that begins it.
#pragma once

#include "platform/sim/SimDesktop.h"

#include <string>
#include <vector>

namespace zemok::test {

inline std::vector<std::string> logEntries(sim::SimDesktop& desktop, const std::string& path) {
    std::vector<std::string> entries;
    const sim::SimFile* file = desktop.file(path);
    if (!file) return entries;
    const std::string& data = file->data;
    for (std::size_t at = 0, end; (end = data.find("\r\n", at)) != std::string::npos; at = end + 2)
        entries.push_back(data.substr(at + 23, end - at - 23)); // after "1996-03-07 09:05:30.00 "
    return entries;
}

} // namespace zemok::test
