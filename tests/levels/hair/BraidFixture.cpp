/*
 * Loads a braid salon sample and turns the player's moves into clicks, presses and drags on it.
 * The constructor loads the scene, finds the controller, starts the scene and lets it run for 0.3
 * s. Every object is then looked up by a path built from its numbers, so the sample's object names
 * must match these patterns. The larger moves are built from the smaller ones and contain the
 * waits the salon needs between steps.
 */
#include "BraidFixture.h"

#include <gtest/gtest.h>

#include "platform/physics/HitBox.h"
#include "platform/store/KeyStore.h"
#include "platform/tween/Tweens.h"
#include "support/SampleScene.h"

namespace game::test {

BraidScene::BraidScene(const std::string& salonName) : salon(salonName) {
    EXPECT_TRUE(loadSampleScene(f, "braid-" + salon, salon + ".json"));
    c = f.runtime.activeScene().findByPath("controller")->getPart<BraidSalonCore>();
    EXPECT_NE(c, nullptr);
    f.start();
    f.runSeconds(0.3);
}

rt::SceneObject& BraidScene::at(const std::string& path) {
    rt::SceneObject* o = f.runtime.activeScene().findByPath(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return *o;
}

rt::SceneObject& BraidScene::brush(int n) {
    return at("brushes/brush" + std::to_string(n));
}

BraidBrush& BraidScene::tool(int n) {
    return brush(n).requirePart<BraidBrush>();
}

int BraidScene::storedCoins() {
    // -1 means that no coin was ever stored, which differs from a stored 0.
    return f.runtime.keyStore().readInt("TotalCoins", -1);
}

// Returns the number of frames run before the condition held: 0 if it held at once, -1 if it
// failed even after limit frames. Success is therefore >= 0, not a true value.
int BraidScene::runUntil(const std::function<bool()>& condition, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (condition()) return i;
        f.run(1);
    }
    return condition() ? limit : -1;
}

rt::SceneObject& BraidScene::styleSpot(int style, int k) {
    return at("girl/head/styleSpots/style" + std::to_string(style) + "/spot" + std::to_string(k));
}

rt::SceneObject& BraidScene::braidSpot(int style, int k) {
    return at("girl/head/braidSpots/style" + std::to_string(style) + "/spot" + std::to_string(k));
}

// Style 2, layer 1, k 0 gives girl/head/colours/style2/spots1/spot0.
rt::SceneObject& BraidScene::colourSpot(int style, int layer, int k) {
    return at("girl/head/colours/style" + std::to_string(style) + "/spots" + std::to_string(layer) + "/spot" +
              std::to_string(k));
}

void BraidScene::pickStyle(int style) {
    f.clickUi(at("Canvas/gridTool/content/" + std::to_string(style)));
}

void BraidScene::paint(int n, rt::SceneObject& spot, bool hold) {
    rt::SceneObject& b = brush(n);
    // A failed ASSERT leaves only this function, so the calling test goes on after it.
    ASSERT_GE(runUntil([&] { return b.requirePart<rt::HitBox>().enabled() && rt::countTweens(b) <= 1; }), 0)
        << b.name << " never came";
    // The pulse is the one tween left; the move in has ended.
    f.runSeconds(0.6);
    f.press(b);
    f.drag(spot, 1);
    f.run(1);
    if (!hold) f.release();
}

// The order is fixed: painting the style spot is what arms brush 2 for the braid.
void BraidScene::toColourStage(int style) {
    pickStyle(style);
    paint(1, styleSpot(style));
    paint(2, braidSpot(style));
    f.runSeconds(0.6);
}

void BraidScene::pickGroup(int style, int group) {
    f.clickUi(at("Canvas/hairGrids/grid" + std::to_string(style) + "/" + std::to_string(group)));
    f.runSeconds(0.5);
}

// No wait here: the layer's picture and spots can be checked right after the click.
void BraidScene::pickLayer(int group, int layer) {
    f.clickUi(at("Canvas/colorBtnsGrid/group" + std::to_string(group) + "/" + std::to_string(layer)));
}

} // namespace game::test
