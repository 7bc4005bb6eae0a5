/*
 * Brings a sample scene up for the level tests and drives it through clicks, drags and simulated
 * time. Game classes and tags are registered first, then the scene text is added under the chosen
 * name and loaded. The nail-art and photo scenes look up their manager before the fixture starts,
 * so tests can use it at once.
 */
#include "NailArtFixture.h"

#include <gtest/gtest.h>

#include "game/Registry.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Files.h"
#include "platform/draw/MaskShape.h"
#include "platform/physics/HitBox.h"
#include "platform/scene/SceneLoader.h"

namespace game::test {

SampleScene::SampleScene(const std::string& file, const std::string& name) {
    registerGameClasses();
    const std::string scenes = std::string(GAME_SOURCE_DIR) + "/scenes";
    // Without a tags file the fallback is an empty object, which gives an empty tag list;
    // malformed JSON still throws.
    auto tags = nlohmann::json::parse(rt::readFile(scenes + "/tags.json").value_or("{}"));
    for (const auto& t : tags.value("tags", nlohmann::json::array()))
        f.runtime.registerTag(t.get<std::string>());
    f.runtime.loader().addSceneText(name, rt::readFile(scenes + "/" + file).value_or(""), scenes);
    EXPECT_TRUE(f.runtime.loadSceneNow(name));
}

rt::SceneObject& SampleScene::at(const std::string& path) {
    rt::SceneObject* o = f.runtime.activeScene().findByPath(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return *o;
}

int SampleScene::plays(rt::Ref<rt::SoundSource> SoundsManagerr::*source) const {
    int n = 0;
    // Only entries that begin with "play" count, so other calls recorded on the source leave the
    // number alone.
    for (const std::string& call : (sounds().*source)->calls())
        if (call.rfind("play", 0) == 0) ++n;
    return n;
}

NailArtScene::NailArtScene(const std::string& name) : SampleScene("NailArt.json", name) {
    c = f.runtime.findFirstOfType<Level2Manager>();
    EXPECT_NE(c, nullptr);
    f.start();
    f.runSeconds(0.6); // the tools and the bracelet grid arrive
}

rt::SceneObject& NailArtScene::addSpot(rt::SceneObject& spots, rt::Vec3 local) {
    // The child count is read before the new object joins, so a group of five names its next spot
    // "extra5".
    rt::SceneObject& spot = f.runtime.createObject("extra" + std::to_string(spots.childCount()), &spots);
    spot.setTag("mask");
    spot.setLocalPosition(local);
    // The mask starts hidden while the hit area is on, which is the state of a spot not yet
    // touched.
    spot.addPart<rt::MaskShape>().setEnabled(false);
    spot.addPart<rt::HitBox>().setSize({0.4f, 0.4f});
    return spot;
}

void NailArtScene::openCloseUp(int finger) {
    click("Canvas/FingerButtons/" + std::to_string(finger));
    f.runSeconds(2.1);
}

void NailArtScene::chooseKind(int kind) {
    click("SecondWorking/kinds/" + std::to_string(kind));
    f.runSeconds(0.6);
}

void NailArtScene::brushOver(rt::SceneObject& tool, rt::SceneObject& spots, int count) {
    f.press(tool);
    for (int i = 0; i < count; ++i) {
        f.drag(spots.child(i), 1);
        f.run(1);
    }
}

PhotoScene::PhotoScene() : SampleScene("Photo.json", "Photo") {
    c = f.runtime.findFirstOfType<PictureManager>();
    EXPECT_NE(c, nullptr);
    f.start();
}

} // namespace game::test
