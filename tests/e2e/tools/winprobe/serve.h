// winprobe as a long-lived server: one Wine process answers a whole test run's requests.
#pragma once

#include <string>

namespace winprobe {

// Answers the requests dropped in the directory, in order, until `quit` or until the directory
// is gone. Request N is the file N.req: one line, the command and its arguments as fields. The
// answer is the file N.ans: the command's records, then "result <exit code>". Both are written
// under another name first and renamed, so a reader never sees half a file.
int serve(const std::string& directory);

} // namespace winprobe
