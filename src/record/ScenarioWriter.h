// Writes a recording as the dry run reads it: the scenario (NAME.scenario, the name /R gave),
// beside it the expectations of the run's effects (NAME.expect) and the folder of the files the
// run read (NAME.files), mapped as the scenario's drives, one folder per drive letter. No secret
// the run met (a NETADD password, the answer of a $PASSWORD question) is written anywhere: each
// is written as "***", as the dry run's transcript shows it.
#pragma once

#include "record/RunRecording.h"

#include <string>
#include <vector>

namespace zemok::record {

struct WrittenRecording {
    std::vector<std::string> files; // every file written, the scenario first
    std::string problem;            // why the recording could not be written whole; "" when it was
};

// `scenarioFile` is a name on this machine.
WrittenRecording writeRecording(const RunRecording& recording, const std::string& scenarioFile);

// The text with every secret written as "***".
std::string maskSecrets(const RunRecording& recording, std::string text);

} // namespace zemok::record
