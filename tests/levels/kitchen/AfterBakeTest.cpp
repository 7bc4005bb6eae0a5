/*
 * Checks the cake decorating steps that come after baking, in two groups. The glitter tests rub a
 * tool over the 27 spots of a layer, mostly by calling the controller's handlers directly, and
 * look at the count, the bar, the sounds and what completion arms. The layer tests drop the upper
 * layers on the base and bring in the dough and its roller, then wait for the movements to end.
 * Each test builds its own Kitchen from a named scene, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "KitchenFixture.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {

// The same object plays the tool in all the glitter tests, whichever layer is being rubbed.
rt::SceneObject& tool(Kitchen& k) {
    return k.at("glitterCollider1");
}

// The spots of a layer: every child with the tag.
std::vector<rt::SceneObject*> spots(rt::SceneObject& group, const char* tag) {
    std::vector<rt::SceneObject*> out;
    for (rt::SceneObject* child : group.children())
        if (child->compareTag(tag)) out.push_back(child);
    return out;
}

// Counts the plays that really started: an entry such as "play x" counts, while "stop" or a play
// marked "(ignored)" does not. The tests compare two readings, since the scene may have played the
// sound before.
int plays(const rt::SoundSource& s) {
    return static_cast<int>(std::count_if(s.calls().begin(), s.calls().end(), [](const std::string& c) {
        return c.rfind("play", 0) == 0 && c.find("(ignored)") == std::string::npos;
    }));
}

} // namespace

TEST(Glitter, TwentySevenSpotsCompleteALayer) {
    Kitchen k("level3");
    SoundManager23& sounds = *SoundManager23::instance;
    const auto base = spots(*k.c->doughcake, "mask");
    ASSERT_EQ(base.size(), 27u);
    // Leaves the last spot out, so the state just before completion can be seen: a count of 26 and
    // the bar at 26/27, about 0.963.
    for (int i = 0; i < 26; ++i) k.c->glitterApply1(tool(k), *base[i]);
    EXPECT_EQ(k.c->counter, 26);
    EXPECT_NEAR(k.c->statusSlider->value(), 26.f / 27, 1e-5f);
    EXPECT_TRUE(k.c->statusSlider->object().activeSelf());
    // A rubbed spot loses both its mask and its hit circle, so the tool cannot meet it a second
    // time.
    EXPECT_FALSE(base[0]->requirePart<rt::MaskShape>().enabled());
    EXPECT_FALSE(base[0]->requirePart<rt::HitCircle>().enabled());
    EXPECT_TRUE(tool(k).child(0).requirePart<rt::EffectEmitter>().isPlaying());
    // Read right before the last spot, so the one extra play found afterwards belongs to the
    // completion.
    const int putDough = plays(*sounds.putDough);
    // The 27th spot completes the layer: count and bar start over, the tool's effect stops, and
    // the next layer moves in, which takes up to 0.6 s.
    k.c->glitterApply1(tool(k), *base[26]);
    EXPECT_EQ(k.c->counter, 0);
    EXPECT_EQ(k.c->fillValue, 0);
    EXPECT_EQ(k.c->statusSlider->value(), 0);
    EXPECT_FALSE(k.c->statusSlider->object().activeSelf());
    EXPECT_FALSE(tool(k).child(0).requirePart<rt::EffectEmitter>().isPlaying());
    EXPECT_EQ(plays(*sounds.putDough), putDough + 1);
    EXPECT_TRUE(k.f.logHas("Level3N: glitterApply1 done"));
    k.f.runSeconds(0.6);
    EXPECT_EQ(k.c->SecondDough->localPosition(), (rt::Vec3{-0.8f, -0.98f, 0}));
}

// The tool between two spots of the base touches both in one physics step.
TEST(Glitter, TwoSpotsInOneStepCountTwo) {
    Kitchen k("level3");
    k.c->doughcake->setLocalPosition({-4.1f, -0.87f, 0});
    const auto base = spots(*k.c->doughcake, "mask");
    const rt::Vec3 a = base[0]->position(), b = base[1]->position();
    // Halfway between the two spots the tool overlaps both. Here the contacts come from the
    // physics and not from direct calls, and neither may be lost.
    tool(k).setPosition((a + b) * 0.5f);
    k.f.run(2);
    EXPECT_EQ(k.c->counter, 2);
}

// The second rub arms its layer with putDough; the third arms its layer without it, and each
// spot of those two writes the count.
TEST(Glitter, TheLaterRubsArmTheirLayersAndOnlyTheThirdGoesWithoutPutDough) {
    Kitchen k("level3");
    SoundManager23& sounds = *SoundManager23::instance;
    // Both layers run in the same scene, the second before the third. They differ in spot tag,
    // handler and the piece that gets armed.
    for (int layer : {2, 3}) {
        rt::SceneObject& group = layer == 2 ? *k.c->SecondDough : *k.c->ThirdDough;
        rt::SceneObject& piece = layer == 2 ? *k.c->lower2 : *k.c->lower3;
        const auto layerSpots = spots(group, layer == 2 ? "OilDrops" : "ShampoMask");
        ASSERT_EQ(layerSpots.size(), 27u);
        const int putDough = plays(*sounds.putDough);
        // Switched off first, so that finding it on afterwards shows that the completed layer
        // turned it on and made the base ready for the drop.
        k.c->doughcake->requirePart<rt::HitBox>().setEnabled(false);
        for (rt::SceneObject* spot : layerSpots) {
            if (layer == 2)
                k.c->glitterApply2(tool(k), *spot);
            else
                k.c->glitterApply3(tool(k), *spot);
        }
        EXPECT_TRUE(k.f.logHas("27")) << layer;
        EXPECT_EQ(plays(*sounds.putDough), putDough + (layer == 2 ? 1 : 0)) << layer;
        EXPECT_TRUE(k.armed(piece)) << layer;
        EXPECT_TRUE(piece.requirePart<ScaleHelper2>().enabled()) << layer;
        EXPECT_TRUE(k.c->doughcake->requirePart<rt::HitBox>().enabled()) << layer;
    }
}

TEST(Layers, TheDroppedLayersStayOnTheBaseLockedAt35And36) {
    Kitchen k("level3");
    rt::SceneObject& base = *k.c->doughcake;
    rt::SceneObject& second = *k.c->lower2;
    rt::SceneObject& third = *k.c->lower3;
    // Arms both pieces directly, which spares the test the rubbing that would normally do it.
    k.armNow(second);
    k.armNow(third);
    base.requirePart<rt::HitBox>().setEnabled(true);
    k.c->placeDough(second, base);
    EXPECT_EQ(second.parent(), &base);
    EXPECT_TRUE(k.locked(second));
    EXPECT_FALSE(base.requirePart<rt::HitBox>().enabled());
    EXPECT_EQ(second.requirePart<rt::SpriteView>().sortingOrder(), 35);
    // The first drop switched the base's hit box off, so it is turned on again for the second.
    base.requirePart<rt::HitBox>().setEnabled(true);
    k.c->placeDough2(third, base);
    EXPECT_EQ(third.parent(), &base);
    EXPECT_TRUE(k.locked(third));
    // One above the second layer's 35, so the third is drawn over it.
    EXPECT_EQ(third.requirePart<rt::SpriteView>().sortingOrder(), 36);
    k.f.runSeconds(0.6);
    // The pieces are children of the base by now, so these are heights above it: the third layer
    // rests at 2.3, over the second at 1.12.
    EXPECT_EQ(second.localPosition(), (rt::Vec3{0, 1.12f, 0}));
    EXPECT_EQ(third.localPosition(), (rt::Vec3{0, 2.3f, 0}));
    EXPECT_EQ(third.localScale(), (rt::Vec3{0.71f, 0.71f, 0.71f}));
    // The groups whose spots were rubbed are moved away from the cake once their pieces have been
    // dropped.
    EXPECT_EQ(k.c->SecondDough->localPosition(), (rt::Vec3{10, -10, 0}));
    EXPECT_EQ(k.c->ThirdDough->localPosition(), (rt::Vec3{10, -10, 0}));
}

TEST(Layers, ShowDoghBringsTheDoughAndRollerPerScene) {
    // The same call is checked in two scenes with different end places. A null clip means that the
    // dough must keep the clip it had.
    struct Case {
        const char* scene;
        rt::Vec3 dough, roller;
        const char* clip;
    };
    const Case cases[] = {{"level4", {2, 1.81f, 0}, {-1.6f, 1.32f, 0}, "doughAnim2"},
                          {"level3", {-0.962f, -1.54f, 0}, {-5.18f, -0.93f, 0}, nullptr}};
    for (const Case& x : cases) {
        Kitchen k(x.scene);
        if (!k.c->shapeDough) {
            // "level3" brings its dough in later; a dough of the test's own stands in.
            auto dough = k.f.object("shapeDough");
            dough.with<rt::ClipPlayer>();
            k.c->shapeDough = &dough.object();
            auto roller = k.f.object("roller");
            // Hit box and scale helper start switched off, so that finding them on later is the
            // work of showDogh().
            roller.with<rt::HitBox>()->setEnabled(false);
            roller.with<ScaleHelper2>()->setEnabled(false);
            roller.with<Drage3>();
            k.c->roller = &roller.object();
            // Gives the parts just added one frame before they are used.
            k.f.run(1);
        }
        rt::SceneObject& roller = *k.c->roller;
        // Kept for the row without a clip, where the name has to be the same after the call.
        const std::string clipBefore = k.c->shapeDough->requirePart<rt::ClipPlayer>().currentClip();
        k.dragOf(roller).isStop = false;
        // The bar is shown and half full beforehand, so that hiding and emptying it can be
        // noticed.
        k.c->statusSlider->object().setActive(true);
        k.c->statusSlider->setValue(0.5f);
        k.c->showDogh();
        EXPECT_FALSE(k.c->statusSlider->object().activeSelf()) << x.scene;
        EXPECT_EQ(k.c->statusSlider->value(), 0) << x.scene;
        EXPECT_TRUE(roller.requirePart<rt::HitBox>().enabled()) << x.scene;
        EXPECT_TRUE(roller.requirePart<ScaleHelper2>().enabled()) << x.scene;
        EXPECT_FALSE(k.dragOf(roller).isStop) << x.scene;
        EXPECT_EQ(k.c->shapeDough->requirePart<rt::ClipPlayer>().currentClip(), x.clip ? x.clip : clipBefore)
            << x.scene;
        // The enabled parts are checked right after the call, but the places only after 0.6 s,
        // because dough and roller travel there.
        k.f.runSeconds(0.6);
        EXPECT_EQ(k.c->shapeDough->localPosition(), x.dough) << x.scene;
        EXPECT_EQ(roller.localPosition(), x.roller) << x.scene;
    }
}
