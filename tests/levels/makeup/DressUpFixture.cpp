/*
 * Builds the dress-up scene for a test, finds its controller and runs one frame, so a test begins
 * with the scene already started. The lookups and the category helper then work on that running
 * scene.
 */
#include "DressUpFixture.h"

#include <gtest/gtest.h>

#include "platform/draw/SpriteView.h"
#include "support/SampleScene.h"

namespace game::test {

DressUp::DressUp(const std::string& sceneName, const std::function<void(rt::Runtime&)>& beforeLoad) {
    if (beforeLoad) beforeLoad(f.runtime);
    EXPECT_TRUE(loadSampleScene(f, sceneName, "DressUp2.json"));
    c = f.runtime.findFirstOfType<DressUpManager>();
    EXPECT_NE(c, nullptr);
    f.start();
    f.run(1);
}

rt::SceneObject& DressUp::at(const std::string& path) {
    rt::SceneObject* o = f.runtime.activeScene().findByPath(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return *o;
}

const rt::SpritePtr& DressUp::spriteOf(const rt::SceneObject& o) const {
    return o.requirePart<rt::SpriteView>().sprite();
}

void DressUp::openCategory(int k) {
    f.clickUi(category(k));
    // 0.55 s is 33 frames, enough for the grid to settle.
    f.runSeconds(0.55);
}

} // namespace game::test
