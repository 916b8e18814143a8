// What a script author expects of a dry run, for CI. An expectations file is either a whole
// expected transcript, compared line by line with a diff, or an [expect] section of listed
// assertions: a file exists or is missing, a file contains a text, an INI key has a value, a
// global has a value, a drive is connected, the final error level and exit code, a transcript
// line that must (or must not) appear, and a transcript file to compare.
#pragma once

#include "dry/DryRun.h"
#include "dry/IniText.h"

#include <string>
#include <vector>

namespace zemok::dry {

struct Assertion {
    std::string
        kind; // exists, missing, contains, ini, global, connected, errorlevel, exit code, saw, not saw, transcript
    std::string subject; // the name after the kind word ("" for those without one)
    std::string value;
    int line = 0;
};

struct Expectations {
    std::string fileName;
    std::vector<std::string> transcript; // a whole expected transcript, when the file is one
    bool isTranscript = false;
    std::vector<Assertion> assertions;
};

// An expectations file may be an expected transcript of a long run: at most 256 MB.
constexpr std::uintmax_t maxExpectationBytes = 256u << 20;
// Throws InputError for an unknown assertion or a malformed value, and for a transcript file
// that lies neither beside the expectations file nor on one of the mapped `drives`.
Expectations readExpectations(const std::string& fileName, const std::vector<HostDrive>& drives);
Expectations parseExpectations(const std::string& fileName, const std::string& text);

// The lines to show for every expectation that does not hold; empty when all hold.
std::vector<std::string> checkExpectations(const Expectations& expectations, DryRun& run, const DryRunOutcome& outcome);

// The lines of a text, without their line ends (CR LF or LF).
std::vector<std::string> textLines(const std::string& text);

} // namespace zemok::dry
