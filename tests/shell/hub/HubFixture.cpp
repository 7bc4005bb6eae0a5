/*
 * Loads the sample hub scene and gives tests short ways to find objects by path, tap them, move
 * time on and read their state. The constructor loads the scene, looks up the hub script and runs
 * one frame, so tests start after the hub has begun.
 */
#include "HubFixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiImage.h"
#include "support/SampleScene.h"

namespace game::test {

// The optional hook runs before the scene loads, so whatever it sets up in the runtime is there
// when the hub begins.
HubScene::HubScene(const std::function<void(rt::Runtime&)>& before) {
    if (before) before(f.runtime);
    EXPECT_TRUE(loadSampleScene(f, "selection1", "selection1.json"));
    reload();
    f.run(1); // the hub's onBegin
}

void HubScene::reload() {
    hub = f.runtime.findFirstOfType<selection1>();
    EXPECT_NE(hub, nullptr);
}

rt::SceneObject& HubScene::at(const std::string& path) {
    rt::SceneObject* o = f.runtime.activeScene().findByPath(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return *o;
}

// Takes a time counted from frame 0, not a duration: at frame 10, until(0.5) runs 20 frames, and a
// moment already past runs none.
void HubScene::until(double seconds) {
    int frames = static_cast<int>(std::lround(seconds * 60)) - static_cast<int>(f.runtime.frame());
    if (frames > 0) f.run(frames);
}

void HubScene::tap(const std::string& path) {
    f.press(at(path));
    f.release();
}

bool HubScene::touchable(const std::string& path) {
    return at(path).requirePart<rt::HitBox>().enabled();
}

bool HubScene::panelTakesTouches() {
    return at("Canvas/btnPanel/bg").requirePart<rt::UiImage>().raycastTarget();
}

rt::SpritePtr HubScene::itemSprite(const std::string& grid, int k) {
    return at("Canvas/grids/" + grid + "/content/items/" + std::to_string(k))
        .requirePart<rt::UiImage>()
        .sprite();
}

rt::SpritePtr HubScene::pieceSprite(const std::string& piece) {
    return at("room/" + piece).requirePart<rt::SpriteView>().sprite();
}

} // namespace game::test
