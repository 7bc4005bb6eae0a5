/*
 * Loads the sample salon and gives the tests their steps: find objects, wait for a state, arm
 * tools, and move them over targets. Waiting rests on runUntil, which runs the scene frame by
 * frame, and the rubbing and visiting helpers build on the fixture's press and drag. Those helpers
 * leave the tool held, so the caller decides when to release; useOn and toStyling release it
 * themselves.
 */
#include "SalonFixture.h"

#include <gtest/gtest.h>

#include "levels/common/ToolArm.h"
#include "platform/physics/HitBox.h"
#include "platform/store/KeyStore.h"
#include "support/SampleScene.h"

namespace game::test {

// Loaded as "salon", with no other scene known: a scene button's request is then logged as not
// found and the salon goes on, so a test sees what the button did after asking.
Salon::Salon() {
    EXPECT_TRUE(loadSampleScene(f, "salon", "level1.json"));
    c = f.runtime.findFirstOfType<level1>();
    EXPECT_NE(c, nullptr);
    f.start();
}

rt::SceneObject& Salon::at(const std::string& path) {
    rt::SceneObject* o = f.runtime.activeScene().findByPath(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return *o;
}

level1DragTool& Salon::dragOf(const rt::SceneObject& tool) const {
    return tool.requirePart<level1DragTool>();
}

int Salon::storedCoins() {
    return f.runtime.keyStore().readInt("TotalCoins", -1);
}

// The condition is tested before each frame, so one that already holds gives 0 and runs nothing.
// It is tested once more after the last frame, so success there gives the limit and not -1.
int Salon::runUntil(const std::function<bool()>& condition, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (condition()) return i;
        f.run(1);
    }
    return condition() ? limit : -1;
}

void Salon::untilArmed(const rt::SceneObject& tool) {
    // An enabled hit box is not enough, as a tool may still be locked. A failed ASSERT leaves just
    // this helper, and the calling test goes on.
    ASSERT_GE(runUntil([&] { return tool.requirePart<rt::HitBox>().enabled() && !dragOf(tool).isStop; }), 0)
        << tool.name << " never armed";
}

void Salon::armNow(rt::SceneObject& tool) {
    // Some tools, such as the hand, are hidden until their step.
    tool.setActive(true);
    armTool<level1DragTool>(tool);
}

void Salon::pressAndVisit(rt::SceneObject& tool, std::initializer_list<const rt::SceneObject*> targets) {
    f.press(tool);
    for (const rt::SceneObject* t : targets) {
        f.drag(*t, 1);
        // A frame's physics step comes before the drag's move, so the contact with the target is
        // first met in this extra frame.
        f.run(1);
    }
}

void Salon::toStyling() {
    f.clickUi(at("Canvas/tickBtn"));
    rt::SceneObject& comb = at("comb");
    untilArmed(comb);
    EXPECT_GT(rubUntilLocked(comb, at("girl/head/headCollider")), 0);
    f.release();
    // Scene data leaves the scissor usable; the grid's arrival arms it, pulse and all.
    ASSERT_GE(runUntil([&] { return f.logHas("level1: scissor ready"); }), 0);
}

rt::SceneObject& Salon::tool(const std::string& name) {
    rt::SceneObject& content = at("Canvas/gridTools1/content");
    // Tools sit one level down, inside the cells of the grid, so the content's own children are
    // not compared.
    for (rt::SceneObject* cell : content.children())
        for (rt::SceneObject* t : cell->children())
            if (t->name == name) return *t;
    ADD_FAILURE() << "no tool " << name;
    return content;
}

rt::SceneObject& Salon::cutSpot(int i) {
    return at("girl/head/cutSpots/cut" + std::to_string(i));
}

rt::SceneObject& Salon::styleSpot(int i) {
    return at("girl/head/styleSpots/style" + std::to_string(i));
}

void Salon::useOn(rt::SceneObject& tool, std::initializer_list<const rt::SceneObject*> spots) {
    pressAndVisit(tool, spots);
    f.release();
}

int Salon::rubUntilLocked(rt::SceneObject& tool, rt::SceneObject& target) {
    f.press(tool);
    // The move comes after this frame's physics step, so no overlap is lost from the count: the
    // frames run afterwards are the overlapping steps.
    f.drag(target, 1);
    return runUntil([&] { return dragOf(tool).isStop; });
}

} // namespace game::test
