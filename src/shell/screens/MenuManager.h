#pragma once
#include <string>
#include <vector>

#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

// A level menu: its buttons bob up and down, locked levels show their lock from "level", and a
// button opens the scene named for it 0.3 s after its click.
class MenuManager : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    std::string levelStr;
    bool isAnimationOn = false;
    // Each button's bob direction drawn at random instead of alternating.
    bool isAnimationRandomMode = false;
    // Per button, the scene it opens.
    std::vector<std::string> levelNames;
    // "level" decoded; not scene data.
    std::vector<bool> isLockOpened;
    Objects btns;
    Objects locks;

    void onBegin() override;
    void onFrame() override;
    void LockControl();
    void LoadLevel(int n);

    static void describe(rt::Schema& s);

private:
    rt::Routine bob();
    rt::Routine openLevel(std::string scene);

    std::vector<float> posY;
    std::vector<float> randRanges;
    // +1 or -1.
    std::vector<float> randSpeeds;
    std::vector<bool> isReached;
};

} // namespace game
