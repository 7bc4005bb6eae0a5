/*
 * Loads the make-up level and turns a player's moves into clicks, presses and waits for the level
 * tests. Lookups build a scene path from the girl, group and item numbers a test gives. The moves
 * depend on each other: readyToPaint chooses the girl, opens the category from her bar and picks
 * the item, then waits until that category's brush is free.
 */
#include "MakeUpFixture.h"

#include <gtest/gtest.h>

#include "levels/makeup/level4/level4Rows.h"
#include "platform/physics/HitBox.h"
#include "platform/store/KeyStore.h"
#include "support/SampleScene.h"

namespace game::test {

namespace {
std::string girlPath(int girl) {
    return "girls/girl" + std::to_string(girl) + "/face/";
}
} // namespace

// Loaded as "makeup", with no other scene known: a scene button's request is logged as not
// found and the scene goes on.
MakeUp::MakeUp() {
    EXPECT_TRUE(loadSampleScene(f, "makeup", "level4.json"));
    c = f.runtime.findFirstOfType<level4>();
    EXPECT_NE(c, nullptr);
    f.start();
    f.run(1);
}

rt::SceneObject& MakeUp::at(const std::string& path) {
    rt::SceneObject* o = f.runtime.activeScene().findByPath(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return *o;
}

level4DragTool& MakeUp::dragOf(const rt::SceneObject& brush) const {
    return brush.requirePart<level4DragTool>();
}

rt::SceneObject& MakeUp::spot(int girl, int group, int i) {
    return at(girlPath(girl) + "spots/group" + std::to_string(group) + "/spot" + std::to_string(i));
}

rt::SceneObject& MakeUp::group(int girl, int k) {
    return at(girlPath(girl) + "spots/group" + std::to_string(k));
}

rt::SceneObject& MakeUp::front(int girl, int k) {
    return at(girlPath(girl) + "front/front" + std::to_string(k));
}

rt::SceneObject& MakeUp::back(int girl, int k) {
    return at(girlPath(girl) + "back/back" + std::to_string(k));
}

rt::SceneObject& MakeUp::item(int k, int i) {
    return at("Canvas/grids/grid" + std::to_string(k) + "/items/" + std::to_string(i));
}

rt::SceneObject& MakeUp::categoryButton(int girl, int k) {
    // Girl 1 has a button bar of her own; the other girls use gridBtns.
    return at(std::string(girl == 1 ? "Canvas/gridBtns2" : "Canvas/gridBtns") + "/bar/buttons/" +
              std::to_string(k));
}

int MakeUp::storedCoins() {
    // Yields -1 while no coins were ever stored, which a test can tell apart from a stored 0.
    return f.runtime.keyStore().readInt("TotalCoins", -1);
}

void MakeUp::chooseGirl(int girl) {
    f.clickUi(at("Canvas/girlBtns/" + std::to_string(girl)));
}

void MakeUp::openCategory(int girl, int k) {
    f.clickUi(categoryButton(girl, k));
    f.runSeconds(1.25);
}

void MakeUp::pickItem(int k, int i) {
    f.clickUi(item(k, i));
}

void MakeUp::paint(rt::SceneObject& brush, std::initializer_list<rt::SceneObject*> spots) {
    f.press(brush);
    for (rt::SceneObject* s : spots) {
        f.drag(*s, 1);
        // A further frame at rest on the spot, so that a physics step sees the brush there before
        // it moves on.
        f.run(1);
    }
}

void MakeUp::readyToPaint(int girl, int k, int i) {
    chooseGirl(girl);
    openCategory(girl, k);
    pickItem(k, i);
    // Past the longest entrance and its arrival move.
    f.runSeconds(1.1);
    // The row table names the brush of category k as a member of the controller. A brush with
    // isStop set would not follow the drags to come.
    EXPECT_FALSE(dragOf(*(c->*makeUpRow(k).brush)).isStop);
}

// Returns how many frames ran before the condition held: 0 if it held at once, limit if only after
// the last frame, and -1 if it never did.
int MakeUp::runUntil(const std::function<bool()>& condition, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (condition()) return i;
        f.run(1);
    }
    return condition() ? limit : -1;
}

} // namespace game::test
