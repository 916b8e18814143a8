#include "dry/dap/DapProgram.h"

#include "dry/DryProgram.h"
#include "dry/dap/DapSession.h"

#include <algorithm>

namespace zemok::dry::dap {

bool asksForDap(const std::vector<std::string>& arguments) {
    return std::find(arguments.begin(), arguments.end(), "--dap") != arguments.end();
}

// The script and its options come with the launch request, so nothing else may be given.
int runDapProgram(const std::vector<std::string>& arguments, std::ostream& err) {
    if (arguments.size() != 1) {
        err << "zemok-dry: --dap takes no other arguments: the launch request names the script, "
               "its parameters and its scenario\n";
        return exitBadInput;
    }
    DapChannel channel(0, 1);
    DapSession session(channel, err);
    session.copyRuns();
    return session.serve();
}

} // namespace zemok::dry::dap
