// zemok-dry: runs a script on the simulated desktop and prints its transcript; with --expect,
// checks the run against an expected transcript or listed assertions; with --dap, debugs it
// over the Debug Adapter Protocol.
#include "dry/DryProgram.h"
#include "dry/dap/DapProgram.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (zemok::dry::dap::asksForDap(arguments)) return zemok::dry::dap::runDapProgram(arguments, std::cerr);
    return zemok::dry::runDryProgram(arguments, std::cout, std::cerr);
}
