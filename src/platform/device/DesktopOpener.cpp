/*
 * Starts one child process per link and keeps its pid in children_ until a wait has collected it.
 * Each open first sweeps out children that have ended, so zombies don't pile up during play, and
 * the destructor sweeps once more without blocking.
 */
#include "platform/device/DesktopOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"

extern char** environ;

namespace rt {

const char* DesktopOpener::defaultProgram() {
#ifdef __APPLE__
    return "open";
#else
    return "xdg-open";
#endif
}

DesktopOpener::DesktopOpener(std::string program) : program_(std::move(program)) {}

DesktopOpener::~DesktopOpener() {
    reapEnded();
}

bool DesktopOpener::open(const std::string& url) {
    reapEnded();
    // posix_spawnp takes char* const[]; the strings outlive the call.
    std::string program = program_, link = url;
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value, not errno, so strerror gets err directly.
    int err = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ);
    if (err != 0) {
        logLine("openLink: could not start " + program_ + ": " + std::strerror(err));
        return false;
    }
    children_.push_back(pid);
    return true;
}

std::vector<int> DesktopOpener::waitAll() {
    std::vector<int> statuses;
    for (pid_t pid : children_) {
        int status = 0;
        // A child ended by a signal has no exit code and counts as -1.
        if (waitpid(pid, &status, 0) == pid) statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    children_.clear();
    return statuses;
}

void DesktopOpener::reapEnded() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0; // ended, or not ours any more
    });
}

} // namespace rt
