// zemok-dry: runs a script on the simulated desktop and prints its transcript; with --expect,
// checks the run against an expected transcript or listed assertions.
#include "dry/DryProgram.h"

#include <iostream>

int main(int argc, char** argv) {
    return zemok::dry::runDryProgram(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
