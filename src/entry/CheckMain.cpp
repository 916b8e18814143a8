// zemok-check: finds a script's mistakes before it runs, and runs nothing.
#include "check/CheckProgram.h"

#include <iostream>

int main(int argc, char** argv) {
    return zemok::check::runCheckProgram(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
