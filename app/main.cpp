#include <iostream>

#include "PlatformFeed.h"
#include "Runner.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = runner::parseArgs(argc, argv, error);
    if (!options) {
        std::cerr << error << '\n' << runner::usage();
        return 64;
    }
    runner::PlatformFeed feed;
    return runner::run(*options, std::cout, feed);
}
