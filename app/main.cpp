#include <iostream>

#include "Runner.h"
#include "platform/core/Log.h"

namespace {
// Until the pointer facility is wired in, the script's pointer events are reported, not played.
class LoggingFeed : public runner::InputFeed {
public:
    std::optional<rt::Vec2> screenPointOf(const std::string&) override { return std::nullopt; }
    void pointerDown(rt::Vec2) override { rt::logLine("input: no pointer facility"); }
    void pointerMove(rt::Vec2) override {}
    void pointerUp(rt::Vec2) override {}
    bool clickUi(const std::string&) override { return false; }
    void backKey() override {}
};
} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = runner::parseArgs(argc, argv, error);
    if (!options) {
        std::cerr << error << '\n' << runner::usage();
        return 64;
    }
    LoggingFeed feed;
    return runner::run(*options, std::cout, feed);
}
