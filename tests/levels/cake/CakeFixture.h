#pragma once
// The sample cake scene (scenes/level5.json) in a scene fixture: frames of 1/60 s with one
// physics step each, so counts of frames and of overlapping physics steps are the same.
#include <functional>
#include <optional>
#include <string>

#include "levels/cake/level5/level5.h"
#include "levels/cake/level5/level5DragTool.h"
#include "support/SceneFixture.h"

namespace game::test {

class Cake {
public:
    // "cakeBaked" as the store holds it when the scene opens; nothing is stored for nullopt. The
    // scene is known under the name `as` only.
    explicit Cake(std::optional<int> cakeBaked = 8, const std::string& as = "cake");

    rt::test::SceneFixture f;
    level5* c = nullptr;

    rt::SceneObject& at(const std::string& path);
    level5DragTool& dragOf(const rt::SceneObject& tool) const;
    int stored(const std::string& key);

    // Runs frames until the condition holds; the number of frames run, or -1 past the limit.
    int runUntil(const std::function<bool()>& condition, int limit = 3000);
    // Pressable and unlocked.
    bool ready(const rt::SceneObject& tool) const;
    void untilReady(const rt::SceneObject& tool);
    // A hold button made pressable at once, where its step shows it, skipping the steps before.
    void holdReadyNow(rt::SceneObject& button, rt::Vec3 where);

    // The pass chosen and every routine of the controller stopped, so a test starts a step itself.
    void quiet();
    // n MaskPoint spots of the test's own, away from the scene: tag "mask", inactive, mask and hit
    // area off.
    level5::Objects spots(int n);
    // Revealed spots of the array, counted by their mask.
    int revealed(const level5::Objects& spots) const;

    // Presses the tool, moves it onto the target with one frame there, and lets go.
    void dropOn(rt::SceneObject& tool, const rt::SceneObject& target);
    // Presses and holds until the tool is locked; the held frames, the press frame included.
    int holdUntilLocked(rt::SceneObject& button);
};

} // namespace game::test
