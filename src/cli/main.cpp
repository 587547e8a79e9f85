// hanhai-calc: the calculators on the command line (cli/core/command_line.h). Plain C++ over
// hanhai_core: no window, no Qt.
#include <iostream>
#include <string>
#include <vector>

#include "cli/core/command_line.h"

int main(int argc, char *argv[]) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = hanhai::cli::run(args, hanhai::cli::processEnvironment(), std::cout, std::cerr);
    std::cout.flush();
    return std::cout.good() ? status : hanhai::cli::kRefused;
}
