#pragma once
// The sample dress-up scene (scenes/DressUp2.json) in a scene fixture, loaded under a scene name
// of the test's choice (the controller and the drag copy read it); frames of 1/60 s.
#include <functional>
#include <string>

#include "levels/makeup/DressUpManager/Drag3.h"
#include "levels/makeup/DressUpManager/DressUpManager.h"
#include "support/SceneFixture.h"

namespace game::test {

class DressUp {
public:
    // beforeLoad runs on the runtime before the scene is built (to fill the key store).
    explicit DressUp(const std::string& sceneName = "DressUp2",
                     const std::function<void(rt::Runtime&)>& beforeLoad = {});

    rt::test::SceneFixture f;
    DressUpManager* c = nullptr;

    rt::SceneObject& at(const std::string& path);
    rt::SceneObject& category(int k) { return at("Canvas/cats/" + std::to_string(k)); }
    rt::SceneObject& grid(int k) { return *c->DecoGrid[k]; }
    rt::UiScrollbar& barOf(int k) { return grid(k).child(2).requirePart<rt::UiScrollbar>(); }
    // Item i of grid k.
    rt::SceneObject& item(int k, int i) { return grid(k).child(0).child(i); }
    Drag3& dragOf(const rt::SceneObject& item) const { return item.requirePart<Drag3>(); }
    rt::SceneObject& girl() { return *c->CurrentGirl; }
    const rt::SpritePtr& spriteOf(const rt::SceneObject& o) const;

    // The category button, then the grid's arrival.
    void openCategory(int k);
};

} // namespace game::test
