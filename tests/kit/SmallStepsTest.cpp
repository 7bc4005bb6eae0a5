/*
 * Checks several small activity components: tap counting, a timed path, a tool that picks up and
 * drops items, and two stove stations. The simple ones are built inside their test, while Picker
 * and Stove set up the larger scenes and wrap a whole drag in one helper. Component fields are
 * filled before the first frame, and delays are tested by stepping simulated time to just before
 * and just after the expected moment. Picker works through the pointer, whereas Stove moves the
 * ghost object directly.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "kit/DragControl.h"
#include "kit/DragToolManager.h"
#include "kit/MyClickControl.h"
#include "kit/PathAnimControl.h"
#include "kit/StoveSetup.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

using namespace game;
using namespace game::test;
using rt::SceneObject;
using rt::Vec3;

TEST(KitSmallSteps, TheThirdTapShowsTheLastPictureAndCompletesAFourthDoesNothing) {
    KitFixture k;
    auto& c = k.ui("cake", {}).with<MyClickControl>().part();
    c.sprs = {sprite(0.1f), sprite(0.2f), sprite(0.3f)};
    k.record(c.OnComplete, 1);
    k.f.run(1);
    // A tap before StartClick must not advance the picture either: the first tap after it still
    // shows sprs[0].
    c.MyClick();
    EXPECT_EQ(k.recorded(1), 0) << "taps before StartClick";
    c.StartClick();
    for (int i = 0; i < 3; ++i) {
        c.MyClick();
        EXPECT_EQ(c.object().requirePart<rt::UiImage>().sprite(), c.sprs[i]);
    }
    EXPECT_EQ(k.recorded(1), 1);
    c.MyClick();
    EXPECT_EQ(c.object().requirePart<rt::UiImage>().sprite(), c.sprs[2]);
    EXPECT_EQ(k.recorded(1), 1);
}

TEST(KitSmallSteps, ThePathHidesAMarkerEveryStretchAndTheLastOneStays) {
    KitFixture k;
    auto& c = k.marker("scissors", {}).with<PathAnimControl>().part();
    for (int i = 0; i < 5; ++i)
        c.poses.push_back(&k.marker("point" + std::to_string(i), {float(i), 0, 0}).object());
    c.animSpeed = 2; // 4 units in 2 s
    c.isDefaultStart = true;
    k.record(c.Oncomplete, 1);
    k.f.run(1);
    // Five points over 2 s put the hides 0.4 s apart, the first at 0.5 s.
    const double hides[] = {0.5, 0.9, 1.3, 1.7};
    // The first frame has already used 1/60 s, so the waits are counted from there.
    double t = 1.0 / 60;
    for (int i = 0; i < 4; ++i) {
        // Stops 0.02 s before the hide, then steps 0.04 s across it. For i = 1 that is 0.9 - 0.52
        // - 0.02 = 0.36 s, then a check at 0.92 s. The variable t carries the time reached into
        // the next round, so the error does not add up.
        k.f.runSeconds(hides[i] - t - 0.02);
        EXPECT_TRUE(c.poses[i]->activeSelf()) << i;
        k.f.runSeconds(0.04);
        EXPECT_FALSE(c.poses[i]->activeSelf()) << i;
        t = hides[i] + 0.02;
    }
    // Runs on to 2.05 s, just past the end of the path. Four hides for five points leave the last
    // marker visible, while the moving object itself is switched off.
    k.f.runSeconds(2.05 - t);
    EXPECT_EQ(k.recorded(1), 1);
    EXPECT_TRUE(c.poses[4]->activeSelf());
    EXPECT_FALSE(c.object().activeSelf());
    EXPECT_EQ(k.f.logCount("Path Count "), 4);
}

namespace {

struct Picker : KitFixture {
    explicit Picker(int items, bool individual = false) {
        tool = &ui("tool", {-6, 0, 0}).object();
        hit = &ui("hit", {-6, 0, 0}, tool).object();
        c = &marker("picker", {}).with<DragToolManager>().part();
        c->toolObj = tool;
        c->toolHitObj = hit;
        c->hand = &marker("hand", {}).object();
        c->rewP = &marker("reward", {}).with<rt::EffectEmitter>().part();
        c->dropPos = &marker("plate", {6, 0, 0}).object();
        c->countTxt = &marker("count", {}).with<rt::UiText>().part();
        // Items are 1 apart and the pick reach is 0.5, so a point such as -1.6 reaches the item at
        // -2 (0.4 away) but not the one at -1 (0.6 away).
        c->pickHitValue = 0.5f;
        c->dropHitHitValue = 1;
        // Lets the picker work from the first frame, without a separate start call in the tests.
        c->isDefaultStart = true;
        c->isIndividualEndHitMode = individual;
        for (int i = 0; i < items; ++i) {
            c->items.push_back(&ui("item" + std::to_string(i), {float(i) - 2, 3, 0}).object());
            c->endItems.push_back(&ui("slot" + std::to_string(i), {6, float(i), 0}).object());
            c->endItems.back()->setActive(false);
        }
        record(c->OnComplete, 1);
        f.run(1);
    }
    // The pointer (and so the tool) through the points, then a release.
    void carry(std::initializer_list<Vec3> points) {
        // ToolDrag reads the pointer, so each point is pressed before the call and released after
        // it. ToolEndDrag comes once, after the last point, which lets one carry both pick an item
        // and drop it.
        c->ToolBeginDrag();
        for (Vec3 p : points) {
            f.press(screenOf(p));
            c->ToolDrag();
            f.release();
        }
        c->ToolEndDrag();
    }
    SceneObject* tool;
    SceneObject* hit;
    DragToolManager* c;
};

} // namespace

TEST(KitSmallSteps, TheToolPicksOneItemWithinReachAndFillsTheSlots) {
    Picker p(4);
    EXPECT_EQ(p.c->countTxt->text(), "0/4");
    // The point is 0.6 below the item, just beyond the pick reach, so the tool arrives at the
    // plate empty.
    p.carry({{-2, 2.4f, 0}, {6, 0, 0}});
    EXPECT_FALSE(p.c->isCatched);
    EXPECT_TRUE(p.c->items[0]->activeSelf()) << "out of reach";
    p.carry({{-1.6f, 3, 0}}); // between two items: only the first within reach
    EXPECT_TRUE(p.c->isCatched);
    EXPECT_FALSE(p.c->items[0]->activeSelf());
    EXPECT_TRUE(p.c->items[1]->activeSelf());
    EXPECT_EQ(p.tool->position(), Vec3(-2, 3, 0)) << "kept where the item was picked";
    // Each round drops the item already held and then picks the next, so the loop ends with the
    // fourth item still on the tool and one more carry is needed.
    for (int i = 1; i < 4; ++i) {
        p.carry({{6, 0, 0}});
        EXPECT_TRUE(p.c->endItems[i - 1]->activeSelf());
        p.carry({{float(i) - 2, 3, 0}});
    }
    p.carry({{6, 0, 0}});
    EXPECT_EQ(p.c->countTxt->text(), "4/4");
    EXPECT_EQ(p.recorded(1), 1);
    EXPECT_EQ(p.f.logCount("Success"), 1);
}

TEST(KitSmallSteps, InIndividualModeAFilledSlotIsSkipped) {
    Picker p(3, true);
    // Slots 0 and 1 are now 0.3 and 0.2 from the drop point, both within the reach of 1. The first
    // drop still takes slot 0, the earlier one in the list, and the second passes over it to slot
    // 1.
    p.c->endItems[1]->setPosition({6, 0.5f, 0});
    p.carry({{-2, 3, 0}, {6, 0.3f, 0}});
    EXPECT_TRUE(p.c->endItems[0]->activeSelf());
    p.carry({{-1, 3, 0}, {6, 0.3f, 0}});
    EXPECT_TRUE(p.c->endItems[1]->activeSelf());
}

namespace {

template <class Station> struct Stove : KitFixture {
    Stove() {
        c = &marker("station", {}).template with<Station>().part();
        c->hand = &marker("hand", {}).object();
        c->arrow = &marker("arrow", {}).object();
        c->runObj = &ui("ghost", {}).object();
        c->runObj->setActive(false);
        c->dragObj = &ui("pan", {-5, 0, 0}).object();
        c->targetObj = &marker("onStove", {0, 0, 0}).object();
        c->targetObj->setActive(false);
        c->btn = &ui("btn", {5, 0, 0}).object();
        c->loader = &marker("loader", {}).object();
        c->bar = &marker("bar", {}, c->loader.get()).object();
        c->fryP = &marker("fry", {}).object();
        c->Steps.resize(2);
        record(c->Steps[0], 0);
        record(c->Steps[1], 1);
        f.run(1);
    }
    // The ghost of the object released at x.
    bool dropAt(SceneObject& obj, float x) {
        c->BeginDragRunObj(&obj);
        c->runObj->setPosition({x, 0, 0});
        c->EndDragPlate();
        return c->targetObj->activeSelf();
    }
    Station* c;
};

} // namespace

TEST(KitStove, TheGhostPlacesThePanStrictlyWithinFourUnits) {
    Stove<StoveSetup> s;
    // Exactly 4.0 is refused and 3.9 is taken. After a refusal the pan must be active and fully
    // opaque again.
    EXPECT_FALSE(s.dropAt(*s.c->dragObj, 4.0f));
    EXPECT_TRUE(s.c->dragObj->activeSelf());
    EXPECT_EQ(s.c->dragObj->template requirePart<rt::UiGroup>().alpha(), 1);
    EXPECT_TRUE(s.dropAt(*s.c->dragObj, 3.9f));
    EXPECT_FALSE(s.c->dragObj->activeSelf());
    EXPECT_FALSE(s.c->runObj->activeSelf());
}

TEST(KitStove, TheArrowComesBackFiveSecondsAfterEachSwitchOnAndEachUseFiresTheNextStep) {
    Stove<StoveSetup> s;
    for (int use : {0, 1}) {
        // The first call of a pair switches on, hiding the arrow and blocking the button; the
        // second switches off and fires the step.
        s.c->StoveControl();
        EXPECT_FALSE(s.c->arrow->activeSelf());
        EXPECT_FALSE(s.c->btn->template requirePart<rt::UiGroup>().interactable());
        // One frame short of five seconds, so that the single frame after it must bring the arrow
        // back.
        s.f.runSeconds(5.0 - 1.0 / 60);
        EXPECT_FALSE(s.c->arrow->activeSelf());
        s.f.run(1);
        EXPECT_TRUE(s.c->arrow->activeSelf());
        EXPECT_NEAR(s.c->bar->localScale().x, 1, 0.02f);
        s.c->StoveControl();
        EXPECT_EQ(s.recorded(use), 1);
    }
    // A third on and off finds no entry in the list of two steps and must only log. The calls
    // follow each other directly, so the method itself does not insist on the five seconds.
    s.c->StoveControl();
    s.c->StoveControl();
    EXPECT_EQ(s.f.logCount("no step 2"), 1);

    Stove<StoveSetup> mixer;
    for (int i = 0; i < 2; ++i) {
        mixer.c->MixerControl();
        mixer.c->MixerControl();
    }
    // Unlike the stove, the mixer does not advance through Steps: both uses fire entry 0.
    EXPECT_EQ(mixer.recorded(0), 2);
    EXPECT_EQ(mixer.recorded(1), 0);
}

TEST(KitStove, AOneLayerMixerFadesThatLayerIn) {
    Stove<StoveSetup> s;
    SceneObject& layer = s.ui("batter", {}).object();
    layer.setActive(false);
    s.c->mixerItems = {&layer};
    // The layer is switched on right away and then fades, so its activity says nothing about how
    // far the fade has got; the alpha is read after 5.1 s.
    s.c->MixerControl();
    EXPECT_TRUE(layer.activeSelf());
    s.f.runSeconds(5.1);
    EXPECT_NEAR(layer.requirePart<rt::UiImage>().rendererAlpha(), 1, 1e-4f);
}

TEST(KitStove, TheOlderStationDragsThePlateAsItIs) {
    Stove<DragControl> s;
    SceneObject& plate = s.ui("Plate", {-3, 0, 0}).object();
    // Kept to show that the ghost does not take over the plate's picture. The plate also stays
    // opaque during its drag, whereas the station's own dragObj is made transparent.
    rt::SpritePtr ghostPicture = s.c->runObj->requirePart<rt::UiImage>().sprite();
    s.c->BeginDragRunObj(&plate);
    EXPECT_EQ(plate.requirePart<rt::UiGroup>().alpha(), 1);
    EXPECT_EQ(s.c->runObj->requirePart<rt::UiImage>().sprite(), ghostPicture);
    s.c->BeginDragRunObj(s.c->dragObj.get());
    EXPECT_EQ(s.c->dragObj->requirePart<rt::UiGroup>().alpha(), 0);
}
