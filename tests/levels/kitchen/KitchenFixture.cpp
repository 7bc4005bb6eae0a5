/*
 * Loads a kitchen sample scene, starts it and gives tests the means to press, drag and wait on its
 * items. The waiting helpers are built on runUntil, which advances the scene one frame at a time
 * and counts. Items are judged by two switches together, the hit box and the drag part's isStop.
 */
#include "KitchenFixture.h"

#include <gtest/gtest.h>

#include "platform/physics/HitBox.h"
#include "shell/behaviours/ShakePosition.h"
#include "support/SampleScene.h"

namespace game::test {

Kitchen::Kitchen(const std::string& scene) {
    EXPECT_TRUE(loadSampleScene(f, scene, scene + ".json", "scenes/kitchen"));
    c = f.runtime.findFirstOfType<Level3N>();
    EXPECT_NE(c, nullptr);
    // The controller's begin has chosen the phase.
    f.start();
    f.run(1);
}

rt::SceneObject& Kitchen::at(const std::string& path) {
    rt::SceneObject* o = f.runtime.activeScene().findByPath(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return *o;
}

Drage3& Kitchen::dragOf(const rt::SceneObject& item) const {
    return item.requirePart<Drage3>();
}

bool Kitchen::armed(const rt::SceneObject& item) const {
    return item.requirePart<rt::HitBox>().enabled() && !dragOf(item).isStop;
}

// Not the opposite of armed: an item with its hit box on and isStop set is neither.
bool Kitchen::locked(const rt::SceneObject& item) const {
    return !item.requirePart<rt::HitBox>().enabled() && dragOf(item).isStop;
}

int Kitchen::runUntil(const std::function<bool()>& condition, int limit) {
    for (int i = 0; i < limit; ++i) {
        // The condition is tested before a frame is run, so one that already holds gives 0. With a
        // limit of 3 it is tested after 0, 1, 2 and finally 3 frames.
        if (condition()) return i;
        f.run(1);
    }
    return condition() ? limit : -1;
}

void Kitchen::armNow(rt::SceneObject& item) {
    item.setActive(true);
    item.requirePart<rt::HitBox>().setEnabled(true);
    dragOf(item).isStop = false;
}

int Kitchen::holdOverUntilLocked(rt::SceneObject& item, rt::SceneObject& target) {
    f.press(item);
    f.drag(target, 1);
    // The drag's frame moves the item after that frame's physics step.
    return runUntil([&] { return dragOf(item).isStop; });
}

int Kitchen::holdUntil(rt::SceneObject& button, const std::function<bool()>& condition) {
    f.press(button);
    int frames = runUntil(condition);
    // The press takes a frame of its own, hence the 1 added. A failure is passed on as -1, since
    // adding 1 would turn it into a believable 0.
    return frames < 0 ? -1 : frames + 1;
}

} // namespace game::test
