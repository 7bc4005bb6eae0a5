/*
 * Hands the command line, the standard streams and the platform's input feed to runCommand.
 */
#include <iostream>

#include "PlatformFeed.h"
#include "Runner.h"

int main(int argc, char** argv) {
    runner::PlatformFeed feed;
    return runner::runCommand(argc, argv, std::cout, std::cerr, feed);
}
