/*
 * Checks the salon scene from its start through the wash to the hand-over to the next tray, along
 * with the star meter and the menu buttons. The start cases vary the stored girl number and the
 * scene name, both of which the controller reads. The wash steps share one counter and one bar,
 * and each must reset them for the next. Every case builds its own scene, so nothing stored or
 * counted in one reaches another.
 */
#include <gtest/gtest.h>

#include "SalonFixture.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiImage.h"

using namespace game;
using namespace game::test;

TEST(SalonStart, TheOpeningSoundsPlayAlthoughTheHolderStandsAfterTheController) {
    SalonScene s;
    // The sample's holder comes after the controller in the tree.
    EXPECT_LT(s.at("controller").siblingIndex(), s.at("sounds").siblingIndex());
    EXPECT_EQ(s.plays(&SoundsManagerr::CompletionSound), 1);
    for (const char* tray : {"trays/set1", "trays/set2", "trays/set3", "trays/set4", "girl/shampoLayer"})
        EXPECT_TRUE(s.at(tray).activeSelf()) << tray;
    EXPECT_EQ(s.c->hairs->requirePart<rt::SpriteView>().color(), (rt::Color{1, 1, 1, 1}));
}

TEST(SalonStart, GirlNumberChoosesTheHairAndAnUnknownOneFallsBackToGirlZero) {
    struct Case {
        int stored; // -1: absent
        int shown;
        int lines;
    };
    // Girl 2 exists and is used. 7 lies past the list and -3 below it, so both show girl 0 and
    // write one log line, while an absent key shows girl 0 silently.
    for (Case k : {Case{-1, 0, 0}, Case{2, 2, 0}, Case{7, 0, 1}, Case{-3, 0, 1}}) {
        // The start is held back because the key must be stored before the controller reads it.
        SalonScene s("Level 1", "", false);
        if (k.stored != -1) s.f.runtime.keyStore().writeInt("GirlNumber", k.stored);
        s.start();
        EXPECT_EQ(s.c->hairs->requirePart<rt::SpriteView>().sprite(), s.c->NewHairs[k.shown]) << k.stored;
        for (rt::SceneObject* hair : s.c->dryerHair->children())
            EXPECT_EQ(hair->requirePart<rt::SpriteView>().sprite(), s.c->DryerHairs[k.shown]) << k.stored;
        EXPECT_EQ(s.f.logCount("has no hair here"), k.lines) << k.stored;
        // The trays still come.
        EXPECT_TRUE(s.c->ShampDropParent->activeSelf());
        s.f.runSeconds(2.4);
        EXPECT_EQ(s.c->set1->localPosition(), (rt::Vec3{0, 0, 0})) << k.stored;
    }
}

TEST(SalonStart, TheTraysSlideInTurnAndTheGlowShowsWhenTheFirstTrayStands) {
    SalonScene s;
    // The first tray is still moving at 2.25 s and stands at 2.35 s; the glow must appear within
    // that tenth of a second and not earlier.
    s.f.runSeconds(2.25);
    EXPECT_FALSE(s.c->rays->activeSelf());
    EXPECT_NE(s.c->set1->localPosition().x, 0);
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.c->rays->activeSelf());
    EXPECT_EQ(s.c->rays->position(), (rt::Vec3{-1.89f, -3.13f, 0}));
    // The later trays wait off to the right at x = 10 until their turn.
    for (auto* tray : {&s.c->set2, &s.c->set3, &s.c->set4})
        EXPECT_EQ((*tray)->localPosition(), (rt::Vec3{10, 0, 0}));
    EXPECT_EQ(s.c->set1->localPosition(), (rt::Vec3{0, 0, 0}));
}

TEST(SalonWash, EachStepEndsAtItsCountAndLocksItsTool) {
    SalonScene s;
    const std::string spot = "girl/ShampDropParent/", drop = "girl/waterDropParent/";
    struct Step {
        const char* tool;
        std::string target;
        int needed; // of 5 spots, or of 3 drops
        int of;
    };
    // Shampoo and shower end at 3 of 5 spots, the towel needs all 3 drops.
    for (const Step& k : {Step{"trays/set1/shampoo", spot, 3, 5}, Step{"trays/set1/shower", spot, 3, 5},
                          Step{"trays/set1/towel", drop, 3, 3}}) {
        s.untilPressable(k.tool);
        rt::SceneObject& tool = s.at(k.tool);
        s.f.press(tool);
        for (int i = 0; i < k.needed; ++i) {
            EXPECT_FALSE(SalonScene::dragOf(tool).isStop) << k.tool << " locked early";
            s.f.drag(s.at(k.target + std::to_string(i)), 1);
            s.f.run(2);
            // The bar is read one touch before the end, since completion resets it. After two
            // touches it stands at 2/5 = 0.4 for the shampoo and the shower and at 2/3 for the
            // towel.
            if (i == k.needed - 2) {
                EXPECT_FLOAT_EQ(s.bar(), float(k.needed - 1) / float(k.of)) << k.tool;
            }
        }
        s.f.release();
        EXPECT_TRUE(SalonScene::dragOf(tool).isStop) << k.tool;
        EXPECT_TRUE(tool.compareTag("Done")) << k.tool;
        EXPECT_FALSE(s.barShown());
        // The counter is shared by the steps, so a rest left here would end the next step too
        // early.
        EXPECT_EQ(s.c->MaskCounter, 0);
        if (std::string(k.tool) == "trays/set1/shampoo") {
            // Every spot but the last shows foam, touched or not.
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(s.at(spot + std::to_string(i)).requirePart<rt::SpriteView>().enabled(), i < 4) << i;
        }
    }
    // Gives the trays time to change places before the next tool is checked.
    s.f.runSeconds(1.2);
    // "Level 1": the dryer comes.
    EXPECT_TRUE(s.hitOn("trays/set2/Dryer"));
    EXPECT_TRUE(s.c->faceCollider->activeSelf());
}

TEST(SalonWash, AShowerOverWaterDropsShowsThemWithoutCountingThem) {
    SalonScene s;
    s.visit("trays/set1/shampoo",
            {"girl/ShampDropParent/0", "girl/ShampDropParent/1", "girl/ShampDropParent/2"});
    s.untilPressable("trays/set1/shower");
    s.f.press(s.at("trays/set1/shower"));
    // The shower can meet the towel's drops on its way. The touched drop shows, the others stay
    // hidden, and the shower's own count does not move.
    s.f.drag(s.at("girl/waterDropParent/1"), 1);
    s.f.run(2);
    EXPECT_TRUE(s.at("girl/waterDropParent/1").requirePart<rt::SpriteView>().enabled());
    EXPECT_FALSE(s.at("girl/waterDropParent/0").requirePart<rt::SpriteView>().enabled());
    EXPECT_EQ(s.c->MaskCounter, 0);
}

TEST(SalonWash, TheHandOverArmsTheDryerInLevel1AndTheMaskElsewhere) {
    // "Salon copy" is the file of "Level 2" under a third name. It shows that the controller tells
    // "Level 1" from any other name here, not "Level 2" from the rest.
    for (const char* scene : {"Level 1", "Level 2", "Salon copy"}) {
        // The names are char pointers, so one side is made a std::string to compare the text and
        // not the addresses.
        SalonScene s(scene, scene == std::string("Salon copy") ? "Level 2.json" : "");
        s.wash();
        s.f.runSeconds(1.1);
        const bool level1 = scene == std::string("Level 1");
        EXPECT_EQ(s.c->Dryer->requirePart<rt::HitBox>().enabled(), level1) << scene;
        EXPECT_EQ(s.c->faceCollider->activeSelf(), level1) << scene;
        EXPECT_EQ(s.c->MaskTool->requirePart<rt::HitBox>().enabled(), !level1) << scene;
        EXPECT_EQ(s.c->maskLayer->activeSelf(), !level1) << scene;
        // The finished tray has left to the other side, at x = -10.
        EXPECT_EQ(s.c->set1->localPosition(), (rt::Vec3{-10, 0, 0})) << scene;
    }
}

TEST(SalonStart, TheStarMeterLightsAt038And072AndGoesOffWithItsObject) {
    SalonScene s;
    // This meter is statusSlider with a small s, a different field from the StatusSlider that
    // bar() reads.
    rt::UiSlider& meter = *s.c->statusSlider;
    rt::SceneObject& star1 = meter.object().child(3).child(0);
    rt::SceneObject& star2 = meter.object().child(4).child(0);
    meter.object().setActive(true);
    struct Case {
        float value;
        bool one, two;
    };
    // 0.38 itself lights the first star while 0.37 does not, so the limit is included; 0.72 lights
    // both.
    for (Case k : {Case{0.37f, false, false}, Case{0.38f, true, false}, Case{0.72f, true, true}}) {
        meter.setValue(k.value);
        s.f.run(1);
        EXPECT_EQ(star1.activeSelf(), k.one) << k.value;
        EXPECT_EQ(star2.activeSelf(), k.two) << k.value;
    }
    // The value still stands at 0.72, so the stars go off because of the switched-off object
    // alone.
    meter.object().setActive(false);
    s.f.run(1);
    EXPECT_FALSE(star1.activeSelf());
    EXPECT_FALSE(star2.activeSelf());
}

TEST(SalonButtons, SoundIconHomeNextAndReplay) {
    SalonScene s;
    rt::UiImage& icon = s.at("Canvas/soundBtn").requirePart<rt::UiImage>();
    s.click("Canvas/soundBtn");
    EXPECT_EQ(icon.sprite(), s.c->SoundOff);
    // The stored value is 1 for sound off and 0 for sound on. The default of -1 would show that
    // nothing had been written.
    EXPECT_EQ(s.f.runtime.keyStore().readInt("bgsound", -1), 1);
    s.click("Canvas/soundBtn");
    EXPECT_EQ(icon.sprite(), s.c->SoundOn);
    EXPECT_EQ(s.f.runtime.keyStore().readInt("bgsound", -1), 0);

    // Neither the hub nor the next scene is known here.
    s.click("Canvas/home");
    // The key is written even though the scene asked for cannot be found. The failed change leaves
    // this scene running, so the next buttons can be clicked.
    EXPECT_EQ(s.f.runtime.keyStore().readInt("addd", 0), 1);
    EXPECT_TRUE(s.f.logHas("scene not found: selection1"));
    s.click("Canvas/next");
    EXPECT_TRUE(s.f.logHas("scene not found: Level 2"));
    s.click("Canvas/replay");
    // Replay asks for the name the scene runs under.
    EXPECT_EQ(s.f.runtime.lastSceneRequest(), "Level 1");
}
