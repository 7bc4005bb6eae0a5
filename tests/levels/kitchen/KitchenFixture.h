#pragma once
// A kitchen sample scene (scenes/kitchen/<name>.json) in a scene fixture, loaded under its own
// name so that the controller takes that scene's branches. Frames of 1/60 s with one physics
// step each, so counts of frames and of overlapping physics steps are the same. Only the
// scene itself is known: a request for another scene is logged as not found and the kitchen
// goes on, so a test sees what was asked.
#include <functional>
#include <string>

#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "support/SceneFixture.h"

namespace game::test {

class Kitchen {
public:
    explicit Kitchen(const std::string& scene);

    rt::test::SceneFixture f;
    Level3N* c = nullptr;

    rt::SceneObject& at(const std::string& path);
    Drage3& dragOf(const rt::SceneObject& item) const;
    bool armed(const rt::SceneObject& item) const;
    bool locked(const rt::SceneObject& item) const;

    // Runs frames until the condition holds; the number of frames run, or -1 past the limit.
    int runUntil(const std::function<bool()>& condition, int limit = 3000);
    // Arms an item where it stands, as its step's arrival does.
    void armNow(rt::SceneObject& item);
    // Presses the item, moves it over the target and holds it there until the item is locked;
    // the physics steps it overlapped, or -1.
    int holdOverUntilLocked(rt::SceneObject& item, rt::SceneObject& target);
    // Holds a UI button down until the condition holds; the frames held, the press's included.
    int holdUntil(rt::SceneObject& button, const std::function<bool()>& condition);
};

} // namespace game::test
