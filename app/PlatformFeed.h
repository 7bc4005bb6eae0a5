#pragma once
// Plays the input script on the runtime's pointer and back key.
#include "Runner.h"

namespace runner {

class PlatformFeed : public InputFeed {
public:
    std::optional<rt::Vec2> screenPointOf(const std::string& objectPath) override;
    void pointerDown(rt::Vec2 screen) override;
    void pointerMove(rt::Vec2 screen) override;
    void pointerUp(rt::Vec2 screen) override;
    // A press and a release over the element; the pointer takes them in two frames.
    bool clickUi(const std::string& objectPath) override;
    void backKey() override;
};

} // namespace runner
