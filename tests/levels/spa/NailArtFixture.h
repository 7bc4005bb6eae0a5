#pragma once
// The sample nail-art and photo scenes (scenes/NailArt.json, scenes/Photo.json) in a scene
// fixture, with no other scene known: a scene button's request is logged as not found and the
// scene goes on. The nail-art file also loads as "Level4", the variant that paints each nail.
#include <functional>
#include <string>

#include "levels/spa/Level2Manager/Drag2.h"
#include "levels/spa/Level2Manager/Level2Manager.h"
#include "levels/spa/PictureManager/PictureManager.h"
#include "shell/sound/SoundsManagerr.h"
#include "support/SceneFixture.h"

namespace game::test {

// Loads a sample scene file under a name and starts it.
class SampleScene {
public:
    SampleScene(const std::string& file, const std::string& name);

    rt::test::SceneFixture f;

    rt::SceneObject& at(const std::string& path);
    // A UI click on the object at the path (two frames).
    void click(const std::string& path) { f.clickUi(at(path)); }
    SoundsManagerr& sounds() const { return *SoundsManagerr::instance; }
    // How often the holder's source was played.
    int plays(rt::Ref<rt::SoundSource> SoundsManagerr::*source) const;
};

class NailArtScene : public SampleScene {
public:
    explicit NailArtScene(const std::string& name = "NailArt");

    Level2Manager* c = nullptr;

    Drag2& dragOf(const rt::SceneObject& object) const { return object.requirePart<Drag2>(); }
    rt::SceneObject& group(int k) { return c->finger->object().child(k); }
    rt::SceneObject& spotsOf(int k) { return group(k).child(1); }
    // Adds a spot, tagged "mask", under the group of spots at a local position.
    rt::SceneObject& addSpot(rt::SceneObject& spots, rt::Vec3 local);

    // Taps the finger and waits until the close-up stands (camera centred, size 6.4).
    void openCloseUp(int finger);
    // Taps the kind button and waits for its grid to arrive.
    void chooseKind(int kind);
    // Presses the tool, moves over each spot with one physics step there, and keeps holding.
    void brushOver(rt::SceneObject& tool, rt::SceneObject& spots, int count);
};

class PhotoScene : public SampleScene {
public:
    PhotoScene();
    PictureManager* c = nullptr;
};

} // namespace game::test
