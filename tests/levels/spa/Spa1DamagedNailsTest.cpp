/*
 * Follows the damaged nails from the clearing of the damage through cutting and filing. The scene
 * keeps its progress in the objects themselves: a nail's name is its count of strokes, and its tag
 * is the index of its marker. The tests therefore read names and tags as state and also set them
 * wrongly on purpose. Cutting and filing can be reached only after clearDamage, which plays the
 * first tool over its three spots.
 */
#include <gtest/gtest.h>

#include <string>

#include "Spa1Fixture.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {

using rt::MaskInteraction;

struct Spa1DamagedNails : ::testing::Test {
    Spa1 s{"Level1Part2"};
    // The reference is bound when the fixture is built and needs the scene, so s must stay
    // declared before it.
    rt::SceneObject& damageTool = s.at("FourthSet/DamageNailTool");

    rt::SceneObject& nail(int i) { return s.c->NailsParent->child(i); }
    bool hit(const rt::SceneObject& o) { return o.requirePart<rt::HitBox>().enabled(); }
    bool masked(const rt::SceneObject& o) { return o.requirePart<rt::MaskShape>().enabled(); }
    MaskInteraction drawn(const rt::SceneObject& o) {
        return o.requirePart<rt::SpriteView>().maskInteraction();
    }
    void clearDamage() {
        s.startDamagedNails();
        s.pressAndVisit(damageTool,
                        {"hand/DamagedNail/spot0", "hand/DamagedNail/spot1", "hand/DamagedNail/spot2"});
        s.f.release();
    }
};

} // namespace

TEST_F(Spa1DamagedNails, EverySpotClearsTheDamageThenTheNailsAreReadyToCut) {
    s.startDamagedNails();
    EXPECT_EQ(drawn(*s.c->DamagedNail), MaskInteraction::VisibleInsideMask);
    // The second damage sprite takes no part in the masking here; the "Level3" test further down
    // expects the opposite.
    EXPECT_EQ(drawn(s.c->DamagedNail->child(0).child(1)), MaskInteraction::None) << "only in Level3";
    EXPECT_FALSE(s.c->stParent->activeSelf());
    rt::SceneObject& spot = s.at("hand/DamagedNail/spot0");
    EXPECT_TRUE(hit(spot) && masked(spot) && spot.child(0).activeSelf());

    std::vector<float> bars;
    s.f.press(damageTool);
    for (int i = 0; i < 3; ++i) {
        s.f.drag(s.at("hand/DamagedNail/spot" + std::to_string(i)), 1);
        s.f.run(1);
        // A hidden bar is noted as -1. The third spot completes the step, so the list must read
        // 1/3, 2/3, -1.
        bars.push_back(s.barShown() ? s.bar() : -1);
    }
    EXPECT_EQ(bars, (std::vector<float>{1 / 3.0f, 2 / 3.0f, -1}));
    // The negated "or" requires all three to be off: hit box, mask and the spot's child.
    EXPECT_FALSE(hit(spot) || masked(spot) || spot.child(0).activeSelf());
    EXPECT_TRUE(damageTool.compareTag("done"));
    EXPECT_FALSE(hit(damageTool));
    EXPECT_FALSE(s.c->DamagedNail->activeSelf());
    EXPECT_TRUE(hit(*s.c->NailCutter) && s.c->NailCutter->requirePart<ScaleHelper2>().enabled());
    for (const auto& marker : s.c->CutterCircles) EXPECT_TRUE(marker->activeSelf());
    for (int i = 0; i < 5; ++i) {
        // The names are the stroke counts, so each nail has to start the cutting at "0".
        EXPECT_EQ(nail(i).name, "0");
        EXPECT_EQ(drawn(nail(i)), MaskInteraction::VisibleOutsideMask);
        for (rt::SceneObject* nailSpot : nail(i).children()) EXPECT_TRUE(nailSpot->activeSelf());
    }
    // The wax spots go again 2 s after the set-up.
    s.c->waxmaskParent->setActive(true);
    // The parent was switched on by hand just before, so finding it off proves that the delayed
    // switch-off ran.
    s.f.runSeconds(2);
    EXPECT_FALSE(s.c->waxmaskParent->activeSelf());
}

// Each stroke of a pass on nail 0, then the pass's other nails; the filing pass starts from "0".
TEST_F(Spa1DamagedNails, FourStrokesFinishANailInEachPassAndFilingShortensIt) {
    clearDamage();
    struct Pass {
        const char* tool;
        bool maskAfter;
        float scaleY;
    };
    // The cutter's strokes switch the spots' masks on and the filer's switch them off again. Only
    // filing changes the nail's height, from 1 to 0.75.
    for (const Pass& pass :
         {Pass{"FourthSet/NailCutter", true, 1.0f}, Pass{"FourthSet/nailfiler", false, 0.75f}}) {
        rt::SceneObject& tool = s.at(pass.tool);
        s.untilPressable(tool);
        EXPECT_TRUE(s.c->CutterCircles[0]->activeSelf()) << pass.tool;
        // The cutting pass left this nail at "4", so the name must be back at "0" before filing
        // can count again.
        EXPECT_EQ(nail(0).name, "0") << pass.tool;
        s.f.press(tool);
        for (int k = 0; k < 4; ++k) {
            rt::SceneObject& spot = nail(0).child(k);
            s.f.drag(spot, 1);
            s.f.run(1);
            EXPECT_EQ(nail(0).name, std::to_string(k + 1)) << pass.tool << k;
            EXPECT_FALSE(hit(spot)) << pass.tool << k;
            EXPECT_EQ(masked(spot), pass.maskAfter) << pass.tool << k;
            // The marker stays for three strokes and goes with the fourth, which also raises the
            // count of finished nails from 0 to 1.
            EXPECT_EQ(s.c->CutterCircles[0]->activeSelf(), k < 3) << pass.tool << k;
            EXPECT_EQ(s.c->CutterCounter, k < 3 ? 0 : 1) << pass.tool << k;
        }
        EXPECT_TRUE(s.c->ApplyEffect->isFlowing());
        // The effect is a single shared object, so it has to be moved to the nail just finished.
        EXPECT_LT(rt::distance(s.c->ApplyEffect->object().position(), nail(0).position()), 1e-4f);
        EXPECT_FLOAT_EQ(nail(0).localScale().y, pass.scaleY);
        // Filing shortens the nail along y only.
        EXPECT_FLOAT_EQ(nail(0).localScale().x, 1);
        // The tool is still held from nail 0, and the pass ends only when the other four nails are
        // finished as well.
        for (int i = 1; i < 5; ++i)
            for (rt::SceneObject* spot : s.nailSpots(i)) {
                s.f.drag(*spot, 1);
                s.f.run(1);
            }
        s.f.release();
        EXPECT_TRUE(tool.compareTag("done")) << pass.tool;
        EXPECT_FALSE(hit(tool)) << pass.tool;
        for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(nail(i).localScale().y, pass.scaleY) << pass.tool << i;
    }
    EXPECT_TRUE(s.c->OilDropParent->activeSelf());
    EXPECT_EQ(s.f.logCount("Level1Manager: NailCutter done"), 1);
    EXPECT_EQ(s.f.logCount("Level1Manager: nailfiler done"), 1);
}

TEST(Spa1DamagedNailsLevel3, InLevel3TheSecondDamageSpriteShowsOnlyInsideTheSpots) {
    // The second name is what sets this case apart; the damage tool and its spots are set up by
    // the same call as in the other tests.
    Spa1 s("Level1Part2", "Level3");
    s.startDamagedNails();
    EXPECT_EQ(s.c->DamagedNail->child(0).child(1).requirePart<rt::SpriteView>().maskInteraction(),
              MaskInteraction::VisibleInsideMask);
}

// A nail that does not read as a stroke count and a marker takes no stroke, with one line.
TEST_F(Spa1DamagedNails, ANailThatIsNoCountOrMarkerTakesNoStroke) {
    clearDamage();
    struct Case {
        const char* name;
        const char* tag;
    };
    s.f.press(*s.c->NailCutter);
    int i = 0;
    // The three cases are a tag that is no number, a name that is no number, and a tag that is a
    // number with no marker behind it.
    for (const Case& k : {Case{"0", "done"}, Case{"x", "1"}, Case{"0", "4"}}) {
        rt::SceneObject& n = nail(i);
        n.name = k.name;
        n.setTag(k.tag);
        // With four markers left the highest index is 3, so tag "4" falls just outside.
        if (i == 2) s.c->CutterCircles.resize(4); // "4" is past the markers
        rt::SceneObject& spot = n.child(0);
        s.f.drag(spot, 1);
        s.f.run(1);
        EXPECT_EQ(n.name, k.name) << i;
        // A refused stroke must leave the spot armed and its mask off, as if it had not been
        // touched.
        EXPECT_TRUE(hit(spot)) << i;
        EXPECT_FALSE(masked(spot)) << i;
        // The count grows by one for each refused nail, so a contact writes its line once and a
        // good stroke would write none.
        EXPECT_EQ(s.f.logCount("Level1Manager.FingerNailCollider: "), i + 1);
        ++i;
    }
}
