#pragma once
// The runner's links: the desktop's opener program, started with an argument vector and never
// through a shell, so nothing in a link is read as a command.
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/device/LinkOpener.h"

namespace rt {

class DesktopOpener : public LinkOpener {
public:
    static const char* defaultProgram();
    explicit DesktopOpener(std::string program = defaultProgram());
    // Reaps the openers that have ended; the frame never waits for one.
    ~DesktopOpener() override;
    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;

    // Starts `program url` and returns at once.
    bool open(const std::string& url) override;
    // Waits for every opener started so far and gives their exit statuses (tests).
    std::vector<int> waitAll();

private:
    void reapEnded();
    std::string program_;
    std::vector<pid_t> children_;
};

} // namespace rt
