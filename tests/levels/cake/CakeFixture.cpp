/*
 * Opens the sample level and lets a test drive it: the constructor fills the store, loads and
 * starts the scene, and the helpers press, drag and step frames. Waits go through runUntil, while
 * a tool's state is read from its hit box and its drag tool's isStop.
 */
#include "CakeFixture.h"

#include <gtest/gtest.h>

#include "levels/common/ToolParts.h"
#include "platform/draw/MaskShape.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"
#include "platform/store/KeyStore.h"
#include "support/SampleScene.h"

namespace game::test {

// Loaded as "cake", with no other scene known: a scene button's request is then logged as not
// found and the level goes on, so a test sees what the button did after asking.
Cake::Cake(std::optional<int> cakeBaked, const std::string& as) {
    // Written before the load, so the value is already in the store when the level starts.
    if (cakeBaked) f.runtime.keyStore().writeInt("cakeBaked", *cakeBaked);
    EXPECT_TRUE(loadSampleScene(f, as, "level5.json"));
    c = f.runtime.findFirstOfType<level5>();
    EXPECT_NE(c, nullptr);
    f.start();
}

rt::SceneObject& Cake::at(const std::string& path) {
    rt::SceneObject* o = f.runtime.activeScene().findByPath(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return *o;
}

level5DragTool& Cake::dragOf(const rt::SceneObject& tool) const {
    return tool.requirePart<level5DragTool>();
}

int Cake::stored(const std::string& key) {
    // -1 stands for a key that was never written, which keeps it apart from a stored 0.
    return f.runtime.keyStore().readInt(key, -1);
}

int Cake::runUntil(const std::function<bool()>& condition, int limit) {
    // The condition is tested before each frame, so one that already holds returns 0 and runs
    // nothing. It is tested once more after the last frame, so limit itself is a valid result.
    for (int i = 0; i < limit; ++i) {
        if (condition()) return i;
        f.run(1);
    }
    return condition() ? limit : -1;
}

bool Cake::ready(const rt::SceneObject& tool) const {
    return tool.activeInTree() && tool.requirePart<rt::HitBox>().enabled() && !dragOf(tool).isStop;
}

void Cake::untilReady(const rt::SceneObject& tool) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_GE(runUntil([&] { return ready(tool); }), 0) << tool.name << " never ready";
}

void Cake::holdReadyNow(rt::SceneObject& button, rt::Vec3 where) {
    button.setActive(true);
    button.setLocalPosition(where);
    setHitBox(button, true);
}

void Cake::quiet() {
    f.runSeconds(0.55);
    c->stopAllRoutines();
}

level5::Objects Cake::spots(int n) {
    level5::Objects out;
    for (int i = 0; i < n; ++i) {
        rt::SceneObject& spot = f.object("spot" + std::to_string(i)).at({-30, 30, 0});
        spot.setTag("mask");
        spot.addPart<rt::MaskShape>().setEnabled(false);
        spot.addPart<rt::HitCircle>().setEnabled(false);
        spot.setActive(false);
        out.push_back(&spot);
    }
    return out;
}

int Cake::revealed(const level5::Objects& spots) const {
    int n = 0;
    for (const auto& spot : spots) n += spot->requirePart<rt::MaskShape>().enabled() ? 1 : 0;
    return n;
}

void Cake::dropOn(rt::SceneObject& tool, const rt::SceneObject& target) {
    f.press(tool);
    f.drag(target, 1);
    // The extra frame lets a physics step find the overlap before the release.
    f.run(1);
    f.release();
}

int Cake::holdUntilLocked(rt::SceneObject& button) {
    f.press(button);
    int frames = runUntil([&] { return dragOf(button).isStop; });
    // The added 1 is the press frame, so a button already locked after the press gives 1.
    return frames < 0 ? -1 : frames + 1;
}

} // namespace game::test
