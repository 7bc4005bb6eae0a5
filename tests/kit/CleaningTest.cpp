/*
 * Tests two cleaning parts: CleanControl, which arms its tools in the order a string gives, and
 * CleaningManager, which has items put away by group before its own tools are used. ControlScene
 * and RoomScene build a small scene for each and fill the part's public fields. Tests may still
 * change those fields, then run a first frame and call StartClean or InitGame. After that they
 * call the drag methods directly, using the pointer only to say where the rubbing happens. Results
 * are read from alpha values, active flags, counters and recorded completions.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "kit/CleanControl.h"
#include "kit/CleaningManager.h"
#include "platform/core/LocalTime.h"
#include "platform/ui/UiText.h"
#include "shell/helpers/ExtensionMethods.h"

using namespace game;
using namespace game::test;
using rt::SceneObject;
using EM = ExtensionMethods;

namespace {

// CleanControl with tools "0" and "1" wiping a spot each, and a paste area with two blobs.
struct ControlScene : KitFixture {
    // The order is one character per tool, so "10" means tool 1 and then tool 0.
    ControlScene(const std::string& order) {
        c = &f.object("cleaner").with<CleanControl>().part();
        c->cleaningOrder = order;
        c->loader = &marker("loader", {}).object();
        c->bar = &marker("bar", {}, c->loader.get()).object();
        c->panel = &marker("panel", {}).object();
        // A fade value of 1 lets a single drag event clear a spot, which is why one rub() finishes
        // a tool.
        c->fadeValues = {1, 1};
        c->hitValues = {1, 1};
        c->isParticleOnTypes = {false, false};
        c->soundIds = {0, 1, 2};
        // The spots are 2 apart and the hit value is 1, so rubbing one spot does not reach the
        // other. The tools rest at x = -5, away from both.
        for (int i = 0; i < 2; ++i) {
            tools[i] = &ui(std::to_string(i), {-5, 2.f * i, 0}).object();
            spots[i] = &ui("spot" + std::to_string(i), {0, 2.f * i, 0}).object();
            c->cleanObjs.push_back(tools[i]);
        }
        // Each tool has its own list of spots: dustMinus goes with tool 0 and dustMinus1 with tool
        // 1.
        c->dustMinus = {spots[0]};
        c->dustMinus1 = {spots[1]};
        record(c->OnComplete, 1);
    }
    // One drag event of tool i with its tip on its spot.
    void rub(int i) {
        // The tool must be named before the pointer goes down on the spot, because onDrag() acts
        // for the tool that BeginDrag() was given. Releasing the pointer lets the next rub press
        // again.
        c->BeginDrag(tools[i]);
        f.press(screenOf(spots[i]->position()));
        c->onDrag();
        f.release();
    }
    CleanControl* c;
    SceneObject* tools[2];
    SceneObject* spots[2];
};

} // namespace

TEST(CleanControl, TheOrderTenArmsToolOneFirstAndToolZeroAfterIt) {
    ControlScene t("10");
    t.f.run(1);
    t.c->StartClean();
    EXPECT_TRUE(t.tools[1]->activeSelf());
    EXPECT_FALSE(t.tools[0]->activeSelf());
    // Tool 0 is second in the order, so this rub has to leave its spot untouched at alpha 1.
    t.rub(0);
    EXPECT_EQ(EM::getAlpha(*t.spots[0]), 1) << "tool 0 is inert before its turn";
    t.rub(1);
    EXPECT_FALSE(t.tools[1]->activeSelf());
    EXPECT_TRUE(t.tools[0]->activeSelf());
    t.rub(0);
    // Completion is reported once, after the last tool in the order.
    EXPECT_EQ(t.recorded(1), 1);
}

TEST(CleanControl, AnOrderCharacterThatIsNoToolIsSkippedWithOneLine) {
    ControlScene t("1x7");
    t.f.run(1);
    t.c->StartClean();
    // "x" is not a digit and there is no tool 7 in a scene of two tools, so only tool 1 is left,
    // with one log line for each skipped character.
    EXPECT_EQ(t.c->cleanOrderAry, std::vector<int>{1});
    EXPECT_EQ(t.f.logCount("cleaning order skips"), 2);
    // With a single valid tool in the order, its one rub completes the whole cleaning.
    t.rub(1);
    EXPECT_EQ(t.recorded(1), 1);
}

TEST(CleanControl, ThePaintingToolLeavesAFullSpotAndItsPartnerAlone) {
    ControlScene t("3");
    // These lists are indexed by tool number, so tool 3 needs four entries in each.
    t.c->fadeValues = {1, 1, 1, 0.1f};
    t.c->hitValues = {1, 1, 1, 1};
    t.c->isParticleOnTypes = {false, false, false, false};
    SceneObject& tool3 = t.ui("3", {-5, 0, 0}).object();
    // Index 2 is a stand-by object that only fills the gap, so that tool 3 lands at index 3.
    for (int i = 2; i < 4; ++i) t.c->cleanObjs.push_back(i == 3 ? &tool3 : &t.ui("x", {9, 9, 0}).object());
    SceneObject& full = t.ui("full", {0, 0, 0}).object();
    SceneObject& partner = t.ui("partner", {5, 5, 0}).object();
    // The spot and its partner share index 0 of their lists. The partner lies about 7 units from
    // the pointer, well outside the hit value of 1, and the spot is already at full alpha, so
    // neither gives the tool anything to do.
    t.c->dustPlus = {full};
    t.c->shampMinus = {partner};
    t.f.run(1);
    t.c->StartClean();
    t.c->BeginDrag(&tool3);
    t.f.press(t.screenOf({0, 0, 0}));
    t.c->onDrag();
    t.f.release();
    EXPECT_EQ(EM::getAlpha(partner), 1);
}

TEST(CleanControl, TheBottleSqueezesBelowSevenAndTheDropSoundPlaysAfterAMissToo) {
    // The paste is at the origin, so d is the bottle's distance. 7.0 is not below 7 and misses;
    // 6.9 squeezes.
    for (float d : {7.0f, 6.9f}) {
        SCOPED_TRACE(d);
        ControlScene t("0");
        SceneObject& paste = t.ui("paste", {0, 0, 0}).object();
        t.ui("blob", {0, 0, 0}, &paste);
        t.c->shamppastParent = paste;
        t.c->animShamp = &t.marker("squeeze", {}).object();
        // Sound calls are counted below, and the hub needs a moment before it has its audio
        // manager, so one frame would not be enough.
        t.settle();
        t.c->StartClean();
        t.c->BeginDragShamp(t.tools[0]);
        t.tools[0]->setPosition({d, 0, 0});
        t.c->EndDragShamp();
        EXPECT_EQ(t.tools[0]->activeSelf(), d >= 7) << "a squeezed bottle goes";
        // The bottle goes back to its resting x of -5 whether it hit or missed.
        EXPECT_EQ(t.tools[0]->position().x, -5);
        EXPECT_EQ(t.calls("drop").size(), 1u);
    }
}

TEST(CleanControl, TheFingerRubAnswersOnlyAfterASqueezeAndOnlyUntilItsOwnCompletion) {
    ControlScene t("01");
    SceneObject& paste = t.ui("paste", {0, -3, 0}).object();
    SceneObject& blob = t.ui("blob", {0, -3, 0}, &paste).object();
    t.c->shamppastParent = paste;
    t.c->animShamp = &t.marker("squeeze", {}).object();
    t.c->runObj = &t.marker("finger", {}).object();
    t.f.run(1);
    t.c->StartClean();
    t.f.press(t.screenOf({0, -3, 0}));
    t.c->onDragFinger();
    EXPECT_EQ(EM::getAlpha(blob), 1) << "no squeeze yet";
    t.f.release();
    t.c->BeginDragShamp(t.tools[0]);
    // Placed right on the paste, the bottle is well inside the squeeze distance.
    t.tools[0]->setPosition({0, -3, 0});
    t.c->EndDragShamp();
    // The step moves on to tool 1 some time after the squeeze, and 0.6 seconds covers that wait.
    t.f.runSeconds(0.6);
    EXPECT_EQ(t.c->curStep, 1);
    EXPECT_TRUE(t.tools[1]->activeSelf());
    t.f.press(t.screenOf({0, -3, 0}));
    // Each finger event takes 0.01 off the blob, so 99 of them bring it from 1 to 0.01, where the
    // rub counts as complete.
    for (int i = 0; i < 99; ++i) t.c->onDragFinger();
    EXPECT_NEAR(EM::getAlpha(blob), 0.01f, 1e-4);
    EXPECT_FALSE(t.c->loader->activeSelf());
    EXPECT_EQ(t.c->curStep, 1) << "the finger's completion changes no step";
    // Tool 1 still has its own rubbing to do, so the finger must not close that step.
    EXPECT_TRUE(t.c->rub[1]);
    // A hundredth event would bring the alpha to 0 if the finger still rubbed.
    t.c->onDragFinger();
    EXPECT_NEAR(EM::getAlpha(blob), 0.01f, 1e-4) << "later finger drags do nothing";
    t.f.release();
}

namespace {

// The room: five items in groups "2" and "3", two zones, and four tools over their spots.
struct RoomScene : KitFixture {
    RoomScene() {
        SceneObject& room = f.object("room").object();
        m = &room.addPart<CleaningManager>();
        // Starting is left to the test, which can change the fields first and then call
        // InitGame().
        m->isSelfStart = false;
        // The group sizes add up to the five items: items 0 and 1 belong to zone 0, and items 2 to
        // 4 to zone 1.
        m->dragItemsSeperator = {"2", "3"};
        for (int i = 0; i < 5; ++i) {
            items.push_back(&ui("item" + std::to_string(i), {-6, float(i) - 2, 0}).object());
            m->DragObjects.push_back(items.back());
            SceneObject& end = marker("end" + std::to_string(i), {}).object();
            m->DragEndObjs.push_back(end);
        }
        zones[0] = &marker("zoneA", {0, 0, 0}).object();
        zones[1] = &marker("zoneB", {5, 0, 0}).object();
        m->DragHit = {zones[0], zones[1]};
        m->loader = &marker("loader", {}).object();
        m->bar = &marker("bar", {}, m->loader.get()).object();
        m->popup = &marker("popup", {}).object();
        m->secondStick = &marker("sec", {}).object();
        m->MinuteStick = &marker("min", {}).object();
        m->HourStick = &marker("hour", {}).object();
        SceneObject& text = marker("count", {}).object();
        m->dragCountText = &text.addPart<rt::UiText>();
        // The tools all rest at (-3, 3), the point where the tests also place their spots and
        // press the pointer.
        for (int i = 0; i < 4; ++i) {
            m->CleanObjects.push_back(&ui("tool" + std::to_string(i), {-3, 3, 0}).object());
            SceneObject& spray = marker("spray" + std::to_string(i), {}).object();
            m->CleanParticle.push_back(&spray.addPart<rt::EffectEmitter>());
        }
        m->cleaningOrder = "0123";
        record(m->onCompleteCleaning, 1);
    }
    // The item is moved by hand between the begin and end calls, so dx is its exact distance from
    // the zone.
    void drop(int item, SceneObject& zone, float dx) {
        m->beginDragItems(items[item]);
        items[item]->setPosition(zone.position() + rt::Vec3{dx, 0, 0});
        m->EndDragItems();
    }
    CleaningManager* m;
    std::vector<SceneObject*> items;
    SceneObject* zones[2];
};

} // namespace

TEST(CleaningManager, NamesItemsAndZonesAndPutsAnItemAwayOnlyNearAZoneOfItsGroup) {
    RoomScene t;
    t.f.run(1);
    std::vector<std::string> names;
    for (SceneObject* i : t.items) names.push_back(i->name);
    // The first number is the group and the second the item's index over the whole list, which
    // does not start again at 0 in the second group.
    EXPECT_EQ(names, (std::vector<std::string>{"DragObjects-0-0", "DragObjects-0-1", "DragObjects-1-2",
                                               "DragObjects-1-3", "DragObjects-1-4"}));
    EXPECT_EQ(t.zones[0]->name, "0");
    EXPECT_EQ(t.zones[1]->name, "1");
    t.m->InitGame();
    t.drop(4, *t.zones[0], 1.9f); // 1.9 from zone "0", farther than 2 from "1"
    EXPECT_TRUE(t.items[4]->activeSelf());
    EXPECT_EQ(t.m->dragCount, 0);
    t.drop(4, *t.zones[1], 2.0f);
    EXPECT_EQ(t.m->dragCount, 0) << "2.0 is not nearer than 2.0";
    t.drop(4, *t.zones[1], 1.9f);
    EXPECT_FALSE(t.items[4]->activeSelf());
    EXPECT_TRUE(t.m->DragEndObjs[4]->activeSelf());
    EXPECT_EQ(t.m->dragCountText->text(), "1/15");
}

TEST(CleaningManager, TheClockShowsTheLocalTime) {
    // The sticks are set while a frame runs, so the fixed time has to be in place before run().
    rt::setLocalClock([] { return rt::LocalDateTime(2024, 5, 1, 15, 30, 45); });
    RoomScene t;
    t.f.run(1);
    // The clock is not part of the scene, so it is put back here to keep later tests from seeing
    // the fixed time.
    rt::setLocalClock({});
    // Clockwise turns are negative: 45 seconds is -270 degrees, read as 90; 30 minutes is -180,
    // read as 180; 15 hours is three o'clock, -90, read as 270. The half hour does not move the
    // hour stick.
    EXPECT_NEAR(t.m->secondStick->eulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(t.m->MinuteStick->eulerAngles().z, 180, 1e-3);
    EXPECT_NEAR(t.m->HourStick->eulerAngles().z, 270, 1e-3);
}

TEST(CleaningManager, TheToolRulesFromDustToFloorWithOneArmingPerCompletion) {
    RoomScene t;
    // With no items to put away first, InitGame() goes on to the tools.
    t.m->isDragObjAtStart = false;
    SceneObject& dust = t.ui("dust", {-3, 3, 0}).object();
    // At 0.01 both spots are nearly gone, so that a single event finishes them together.
    EM::setAlpha(dust, 0.01f);
    SceneObject& dust2 = t.ui("dust2", {-3, 3, 0}).object();
    EM::setAlpha(dust2, 0.01f);
    t.m->dust1 = {dust, dust2};
    SceneObject& water = t.ui("water", {-3, 3, 0}).object();
    // The spray works the other way round and fills its spot, so the water starts at 0.
    EM::setAlpha(water, 0);
    t.m->sprayWater = {water};
    t.f.run(1);
    t.m->InitGame();
    auto rub = [&](int tool, int events) {
        SceneObject& obj = *t.m->CleanObjects[tool];
        t.m->BeginClean(&obj);
        t.f.press(t.screenOf({-3, 3, 0}));
        for (int i = 0; i < events; ++i) t.m->onDrag();
        t.f.release();
    };
    rub(0, 1); // both spots cross the threshold in one pass
    EXPECT_EQ(t.m->showerMode, 1);
    // Two spots finish in the same pass, yet the next tool must be armed just once.
    EXPECT_EQ(t.m->curBtn, 2) << "one arming";
    EXPECT_TRUE(t.m->CleanObjects[1]->activeSelf());
    rub(1, 4);
    // Four events of 0.2 each give 0.8; the fifth, below, fills the spot and ends the rub.
    EXPECT_NEAR(EM::getAlpha(water), 0.8f, 1e-5);
    rub(1, 1);
    EXPECT_FALSE(t.m->rub[1]) << "0 to 1 in five events";
    // One for each of the shower's 4 + 1 events; the event of tool 0 adds none.
    EXPECT_EQ(t.f.logCount("spray"), 5);
}

TEST(CleaningManager, ToolZeroRubsNothingOnceTheShowerHasRun) {
    RoomScene t;
    t.m->isDragObjAtStart = false;
    // Set before the start, as if the shower had already been used; the dust then has to keep its
    // alpha of 1.
    t.m->showerMode = 1;
    SceneObject& dust = t.ui("dust", {-3, 3, 0}).object();
    t.m->dust1 = {dust};
    t.f.run(1);
    t.m->InitGame();
    t.m->BeginClean(t.m->CleanObjects[0].get());
    t.f.press(t.screenOf({-3, 3, 0}));
    t.m->onDrag();
    t.f.release();
    EXPECT_EQ(EM::getAlpha(dust), 1);
}

TEST(CleaningManager, ACountThatIsNotANumberIsLoggedAndCountsZero) {
    RoomScene t;
    // "two" cannot be read and counts as 0, so group 0 is empty and all five items fall into group
    // 1. That makes the first item "DragObjects-1-0".
    t.m->dragItemsSeperator = {"two", "5"};
    t.f.run(1);
    EXPECT_EQ(t.f.logCount("Item Separator Not Set"), 1);
    EXPECT_EQ(t.items[0]->name, "DragObjects-1-0");
}
