// The full name Windows makes of a file name before any call uses it: "\" and "/" both separate
// the parts, runs of separators count as one, "." and ".." are taken away and ".." never climbs
// above the root, a part ending in one dot loses that dot, and the last part loses its trailing
// dots and blanks. A name with a drive and no separator after it ("C:DATA") is taken from that
// drive's current directory, one beginning with a separator from the current drive's root, and
// any other from the current directory. A name ends at its first NUL, as the system's
// zero-terminated calls take it. Every part keeps the case it was written in, and the current
// directory the case it was entered in, as the system keeps a current directory. The simulated
// desktop keeps every file under this name in upper case, so a dry run finds what a real run
// finds, and no part of a stored name can lead out of its drive.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zemok::sim {

struct FullName {
    char drive = 'C';               // drive letter; 0 for a network name (\\SERVER\SHARE\...)
    std::string share;              // "\\SERVER\SHARE" of a network name
    std::vector<std::string> parts; // below the root; none is empty, "." or ".."
    std::string text() const;       // "C:\DIR\FILE", "C:\" for a root, "\\SERVER\SHARE\FILE"
};

// `currentDirectoryOf` gives a drive's current directory as a full name ("D:\WORK").
FullName fullNameOf(const std::string& name, char currentDrive,
                    const std::function<std::string(char)>& currentDirectoryOf);

} // namespace zemok::sim
