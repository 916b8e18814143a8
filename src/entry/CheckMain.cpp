// zemok-check: finds a script's mistakes before it runs, and runs nothing.
#include "check/CheckProgram.h"

#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY); // a script read from standard input keeps its CR LF
#endif
    return zemok::check::runCheckProgram(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout,
                                         std::cerr);
}
