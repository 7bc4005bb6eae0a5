#include "CakeFixture.h"

#include <gtest/gtest.h>

#include "levels/common/ToolParts.h"
#include "platform/physics/HitBox.h"
#include "platform/store/KeyStore.h"
#include "support/SampleScene.h"

namespace game::test {

// Loaded as "cake", with no other scene known: a scene button's request is then logged as not
// found and the level goes on, so a test sees what the button did after asking.
Cake::Cake(std::optional<int> cakeBaked) {
    if (cakeBaked) f.runtime.keyStore().writeInt("cakeBaked", *cakeBaked);
    EXPECT_TRUE(loadSampleScene(f, "cake", "level5.json"));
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
    return f.runtime.keyStore().readInt(key, -1);
}

int Cake::runUntil(const std::function<bool()>& condition, int limit) {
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
    ASSERT_GE(runUntil([&] { return ready(tool); }), 0) << tool.name << " never ready";
}

void Cake::holdReadyNow(rt::SceneObject& button, rt::Vec3 where) {
    button.setActive(true);
    button.setLocalPosition(where);
    setHitBox(button, true);
}

void Cake::dropOn(rt::SceneObject& tool, const rt::SceneObject& target) {
    f.press(tool);
    f.drag(target, 1);
    f.run(1);
    f.release();
}

int Cake::holdUntilLocked(rt::SceneObject& button) {
    f.press(button);
    int frames = runUntil([&] { return dragOf(button).isStop; });
    return frames < 0 ? -1 : frames + 1;
}

} // namespace game::test
