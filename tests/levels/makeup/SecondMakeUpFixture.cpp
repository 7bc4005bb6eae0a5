/*
 * Drives the second make-up level as a player would, over a scene loaded and started once in the
 * constructor. Lookups build on one another: a path gives a layer, a layer gives its spots. The
 * three click moves each run the clock afterwards, so the next move meets a settled scene. Their
 * order matters: girl, category, item, and then paint, which leaves the tool held until the caller
 * releases it.
 */
#include "SecondMakeUpFixture.h"

#include <gtest/gtest.h>

#include "platform/draw/SpriteView.h"
#include "support/SampleScene.h"

namespace game::test {

SecondMakeUp::SecondMakeUp() {
    EXPECT_TRUE(loadSampleScene(f, "level3MakeUp", "level3MakeUp.json"));
    c = f.runtime.findFirstOfType<levelMakeUp>();
    EXPECT_NE(c, nullptr);
    f.start();
    f.run(1);
}

rt::SceneObject& SecondMakeUp::at(const std::string& path) {
    rt::SceneObject* o = f.runtime.activeScene().findByPath(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return *o;
}

rt::SceneObject& SecondMakeUp::layer(int girl, int k) {
    return at("girls/girl" + std::to_string(girl) + "/face/layer" + std::to_string(k));
}

rt::SceneObject& SecondMakeUp::spot(int girl, int k, int i) {
    return layer(girl, k).child(1).child(i);
}

rt::SceneObject& SecondMakeUp::item(int k, int i) {
    return at("Canvas/grids/grid" + std::to_string(k) + "/" + std::to_string(i));
}

rt::SceneObject& SecondMakeUp::star(int n) {
    // Star 1 sits under the slider's child 3; another n takes child 4.
    return c->statusSlider->object().child(n == 1 ? 3 : 4).child(0);
}

const rt::SpritePtr& SecondMakeUp::spriteOf(const rt::SceneObject& o) const {
    return o.requirePart<rt::SpriteView>().sprite();
}

void SecondMakeUp::chooseGirl(int girl) {
    f.clickUi(at("Canvas/girlBtns/" + std::to_string(girl)));
    f.runSeconds(0.5);
}

void SecondMakeUp::openCategory(int k) {
    f.clickUi(at("Canvas/gridBtns/" + std::to_string(k)));
    f.runSeconds(0.55);
}

void SecondMakeUp::pickBrushItem(int k, int i) {
    f.clickUi(item(k, i));
    f.runSeconds(0.45);
}

void SecondMakeUp::paint(rt::SceneObject& tool, std::initializer_list<rt::SceneObject*> spots) {
    f.press(tool);
    for (rt::SceneObject* s : spots) {
        f.drag(*s, 1);
        f.run(1);
    }
}

void SecondMakeUp::readyToPaint(int girl, int k, int i) {
    chooseGirl(girl);
    openCategory(k);
    pickBrushItem(k, i);
    // A brush still locked here would not follow the press that paint starts with.
    EXPECT_FALSE(dragOf(*c->brush).isStop);
}

} // namespace game::test
