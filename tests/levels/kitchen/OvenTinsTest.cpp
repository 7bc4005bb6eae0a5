/*
 * Plays the oven scenes through OvenScene and checks what drags, drops, doors and arrivals leave
 * behind. The drag tests use a finger: they press, drag and release, then run frames or seconds so
 * that routines and glides can finish. The table tests do without the finger: they write
 * BowlCount, start a controller method themselves, let time pass and compare the scene with the
 * row. BowlCount is the state that picks the tin, the slot and the doors, so it has to be set
 * before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "OvenFixture.h"
#include "platform/physics/HitBox.h"
#include "platform/runtime/Runtime.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {

// Compares axis by axis with a tolerance of 0.001, for positions and scales that come out of float
// arithmetic. Where a test uses EXPECT_EQ on a vector instead, the value has to match exactly.
bool near(rt::Vec3 a, rt::Vec3 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f;
}

// Makes an item draggable without playing the steps that would normally unlock it: the finger
// needs the hit box, and isStop is the lock that the tests see set after a drop.
void arm(OvenScene& o, rt::SceneObject& item) {
    item.requirePart<rt::HitBox>().setEnabled(true);
    o.dragOf(item).isStop = false;
}

} // namespace

TEST(OvenDrag, TheStripSendsAnItemHomeAndLocksItUntilTheFingerLifts) {
    OvenScene o("CakeMaking55");
    rt::SceneObject& tin = o.tin(1);
    arm(o, tin);
    o.f.runSeconds(1.1); // the first tin's arrival
    // Read after the arrival has ended; taken earlier, home would be a point on the way in and the
    // later comparisons would fail.
    const rt::Vec3 home = tin.position();
    o.f.press(tin);
    // The press turns ScaleHelper2 off and the hand on. Both are checked again after the release,
    // where they have to be the other way round.
    EXPECT_FALSE(tin.requirePart<ScaleHelper2>().enabled());
    EXPECT_TRUE(o.c->pingpongHand->activeSelf());
    o.f.drag(*o.strip, 4);
    // Two frames are enough here because the strip puts the item back at once, while the finger is
    // still down. A plain release glides home over time instead, as the next test shows.
    o.f.run(2);
    EXPECT_EQ(tin.position(), home);
    EXPECT_TRUE(o.dragOf(tin).isStop);
    EXPECT_TRUE(o.dragOf(tin).done2);
    // Still held: the finger moves, the item stays.
    o.f.drag(rt::Vec2{900, 200}, 3);
    EXPECT_EQ(tin.position(), home);
    o.f.release();
    EXPECT_FALSE(o.dragOf(tin).isStop);
    EXPECT_FALSE(o.dragOf(tin).done2);
    EXPECT_TRUE(tin.requirePart<ScaleHelper2>().enabled());
    EXPECT_FALSE(o.c->pingpongHand->activeSelf());
}

TEST(OvenDrag, TheGlideHomeStandsStillWhileTheClockIsFrozen) {
    OvenScene o("CakeMaking55");
    rt::SceneObject& tin = o.tin(1);
    arm(o, tin);
    o.f.runSeconds(1.1); // the first tin's arrival
    const rt::Vec3 home = tin.position();
    o.f.press(tin);
    o.f.drag(rt::Vec2{900, 500}, 3);
    // The clock is stopped before the release, so the glide starts on frozen time. The 20 frames
    // below still run, which shows that the glide follows the game clock and not the frame count.
    rt::gameClock().setTimeScale(0);
    o.f.release();
    const rt::Vec3 away = tin.position();
    o.f.run(20);
    EXPECT_EQ(tin.position(), away);
    rt::gameClock().setTimeScale(1);
    o.f.runSeconds(2);
    EXPECT_EQ(tin.position(), home);
    // Coming home is not a placement, so isDone stays false after the full glide.
    EXPECT_FALSE(o.dragOf(tin).isDone);
}

// The bowl onto the tin pours; 4.5 s later the tin is the item to drag, and into the oven it
// is parked there.
TEST(OvenDrag, TheBowlPoursIntoTheTinAndTheTinGoesIntoTheOven) {
    OvenScene o("CakeMaking");
    o.f.runSeconds(1.1);
    rt::SceneObject& bowl = *o.c->MakingBowl;
    rt::SceneObject& tin = o.tin(1);
    EXPECT_FALSE(o.dragOf(bowl).isStop);
    // Only the hit box is switched on, so that the bowl can meet the tin. Calling arm() here would
    // clear isStop as well, and the check after the pour would then prove nothing.
    tin.requirePart<rt::HitBox>().setEnabled(true);
    o.f.press(bowl);
    EXPECT_TRUE(o.c->AnimatedHand1->activeSelf());
    o.f.drag(tin, 3);
    o.f.run(2);
    EXPECT_TRUE(o.dragOf(bowl).isStop);
    EXPECT_FALSE(bowl.requirePart<rt::HitBox>().enabled());
    o.f.release();
    EXPECT_FALSE(o.c->AnimatedHand1->activeSelf());
    o.f.runSeconds(0.6);
    EXPECT_TRUE(bowl.child(2).activeSelf());
    EXPECT_TRUE(tin.child(0).requirePart<ScaleHelper2>().enabled());
    // Together with the 0.6 s above this makes 4.7 s since the release, just past the 4.5 s after
    // which the tin takes over.
    o.f.runSeconds(4.1);
    EXPECT_FALSE(bowl.child(2).activeSelf());
    EXPECT_FALSE(o.dragOf(tin).isStop);
    EXPECT_TRUE(tin.requirePart<ScaleHelper2>().enabled());
    EXPECT_EQ(o.c->pingpongHand->localPosition(), (rt::Vec3{0.3f, 3, 0}));

    o.f.press(tin);
    o.f.drag(*o.ovenArea, 3);
    o.f.run(2);
    o.f.release();
    // The drop hangs the tin under the oven area and locks it, so a further drag cannot pull it
    // out again.
    EXPECT_EQ(tin.parent(), o.ovenArea);
    EXPECT_TRUE(o.dragOf(tin).isStop);
    EXPECT_EQ(o.sounds->DoorSound->calls().back(), "play");
}

// One drop per row: where the tin parks, its scale, and what else the drop starts.
TEST(OvenTables, EachSceneParksItsTinsByTheDropCount) {
    struct Case {
        const char* scene;
        int count;
        int tin;
        // Local position under the oven area after the drop. Without a value the tin is expected
        // to stay where it was dropped.
        std::optional<rt::Vec3> slot;
        rt::Vec3 scale;
        bool pingpongAway;
        bool timer;
        // Not simply the count plus one. With the timer "CakeMaking" goes from 0 to 2 and
        // "CakeMaking55" from 2 to 4, while "CakeMaking4", "CakeMaking3" and "Oven9" go from 1 to
        // 2.
        int countAfter; // the timer's raise included
        const char* logs;
    };
    const Case cases[] = {
        {"CakeMaking", 0, 1, rt::Vec3{0, -0.23f, 0}, {0.85f, 0.85f, 0.85f}, false, true, 2, nullptr},
        {"CakeMaking4", 0, 1, rt::Vec3{0, 0, 0}, {0.32f, 0.32f, 0.7f}, true, false, 1, nullptr},
        {"CakeMaking4", 1, 2, rt::Vec3{2.77f, 0, 0}, {0.32f, 0.32f, 0.6f}, false, true, 2, nullptr},
        {"CakeMaking55", 0, 1, rt::Vec3{0, 0, 0}, {1, 1, 1}, true, false, 1, nullptr},
        {"CakeMaking55", 1, 2, rt::Vec3{4.78f, 0, 0}, {1, 1, 1}, false, false, 2, nullptr},
        {"CakeMaking55", 2, 3, rt::Vec3{9.7f, 0, 0}, {1, 1, 1}, false, true, 4, nullptr},
        {"CakeMaking56", 1, 2, rt::Vec3{4.33f, 0, 0}, {1, 1, 1}, false, false, 2, "helow\n1"},
        {"CakeMaking56", 3, 4, rt::Vec3{14.23f, 0, 0}, {1, 1, 1}, false, true, 5, "Shape4"},
        {"CakeMaking2", 0, 1, rt::Vec3{0.4f, -0.3f, 0}, {0.5f, 0.5f, 0.5f}, false, false, 1, nullptr},
        {"CakeMaking3", 1, 2, rt::Vec3{-0.1f, -0.5f, 0}, {0.6f, 0.6f, 0.6f}, false, true, 2, nullptr},
        {"Oven9", 0, 1, std::nullopt, {1, 1, 1}, false, false, 1, nullptr},
        {"Oven9", 1, 2, std::nullopt, {1, 1, 1}, false, true, 2, nullptr},
    };
    for (const Case& x : cases) {
        OvenScene o(x.scene);
        o.f.run(1);
        const std::string what = std::string(x.scene) + " count " + std::to_string(x.count);
        // Stands in for the earlier drops: a count of 2 puts the scene where the third tin is due,
        // without playing the first two.
        o.c->BowlCount = x.count;
        // Switched on by hand so that finding it off afterwards can only come from the drop.
        o.c->pingpongHand->setActive(true);
        rt::SceneObject& tin = o.tin(x.tin);
        // Offset from the oven area in world space, taken before the drop changes the parent. It
        // equals the local position afterwards as long as the oven area is neither turned nor
        // scaled.
        const rt::Vec3 before = tin.position() - o.ovenArea->position();
        o.c->OvenTouch(tin, *o.ovenArea);
        o.f.runSeconds(2.5);
        EXPECT_EQ(tin.parent(), o.ovenArea) << what;
        EXPECT_TRUE(near(tin.localPosition(), x.slot.value_or(before))) << what;
        EXPECT_TRUE(near(tin.localScale(), x.scale)) << what;
        EXPECT_EQ(!o.c->pingpongHand->activeSelf(), x.pingpongAway) << what;
        if (x.pingpongAway) {
            EXPECT_EQ(o.c->pingpongHand->position(), (rt::Vec3{0, 0.81f, 0})) << what;
        }
        EXPECT_EQ(o.c->FullParti->playCount(), x.timer ? 1 : 0) << what;
        EXPECT_EQ(o.c->BowlCount, x.countAfter) << what;
        if (x.logs) {
            // The lines are joined with line breaks because an expected text may span two of them,
            // as "helow\n1" does.
            std::string log;
            for (const std::string& line : o.f.log()) log += line + "\n";
            EXPECT_NE(log.find(x.logs), std::string::npos) << what << "\n" << log;
        }
    }
}

// Which doors open at a pour, by scene and count, and which ones the closing shuts.
TEST(OvenTables, EachSceneOpensAndClosesItsDoors) {
    struct Case {
        const char* scene;
        int count;
        // Child index of the oven and the scale it has once open; a child that is not listed has
        // to stay at 1, 1, 1.
        std::vector<std::pair<int, rt::Vec3>> open;
        std::vector<int> close;
    };
    // An open door is one squeezed flat: down loses its height, side loses its width.
    const rt::Vec3 down{1, 0, 1}, side{0, 1, 1};
    const std::vector<Case> cases{
        {"CakeMaking", 0, {{0, down}}, {0, 1}},
        {"CakeMaking2", 0, {{0, side}}, {0, 1}},
        {"Level6Oven", 2, {{0, down}}, {0, 1}},
        {"CakeMakingL3", 0, {{0, down}, {1, down}}, {0, 1}},
        {"CakeMaking4", 0, {{0, down}, {1, down}}, {0, 1}}, // the first pour
        {"CakeMaking4", 1, {{1, down}}, {0, 1}},            // the second pour
        {"CakeMaking4", 3, {{1, down}}, {0, 1}},
        {"CakeMakingL2", 0, {{1, side}}, {0, 1}},
        {"CakeMakingL2", 1, {}, {0, 1}},
        {"CakeMaking55", 0, {}, {0, 1, 2}},
        {"CakeMaking56", 0, {}, {0, 1, 2, 3}},
        {"Oven9", 0, {}, {0, 1}},
    };
    for (const Case& x : cases) {
        OvenScene o(x.scene);
        o.f.run(1);
        const std::string what = std::string(x.scene) + " count " + std::to_string(x.count);
        o.c->BowlCount = x.count;
        // The scene may have used the door sound while starting, so the test compares the number
        // of calls before and after. One more is expected even in rows where no door opens, such
        // as "CakeMaking55".
        const int doorSounds = static_cast<int>(o.sounds->DoorSound->calls().size());
        o.c->OvenDoorOpen();
        o.f.runSeconds(0.6);
        EXPECT_EQ(static_cast<int>(o.sounds->DoorSound->calls().size()), doorSounds + 1) << what;
        for (int i = 0; i < 4; ++i) {
            rt::Vec3 expected{1, 1, 1};
            for (auto [child, scale] : x.open)
                if (child == i) expected = scale;
            EXPECT_TRUE(near(o.c->Oven->child(i).localScale(), expected)) << what << " child " << i;
        }
        if (std::string(x.scene) == "CakeMaking4") {
            EXPECT_TRUE(o.f.logHas(std::to_string(x.count))) << what;
        }

        // Half size is neither open nor shut, so a door that the closing resets to 1 differs from
        // one it leaves alone. Child 4 is in no row's close list and has to keep 0.5.
        for (int i = 0; i < 5; ++i) o.c->Oven->child(i).setLocalScale({0.5f, 0.5f, 0.5f});
        o.c->startRoutine(o.c->CloseTheDoor());
        o.f.runSeconds(1.1);
        for (int i = 0; i < 5; ++i) {
            const bool shut = std::find(x.close.begin(), x.close.end(), i) != x.close.end();
            EXPECT_TRUE(
                near(o.c->Oven->child(i).localScale(), shut ? rt::Vec3{1, 1, 1} : rt::Vec3{0.5f, 0.5f, 0.5f}))
                << what << " child " << i;
        }
    }
}

// The arrivals: the bowl and the first tin in "CakeMaking", the tin of the count in the tin
// scenes, nothing elsewhere; the bowl unlocks and the hand shows after 1 s.
TEST(OvenTables, EachSceneBringsInItsBowlAndTins) {
    const rt::Vec3 counter{1.98f, -4.36f, 0};
    struct Case {
        const char* scene;
        int count;
        int tin; // 0: none
        bool bowl;
    };
    // The tin is not always the count plus one: "CakeMaking55" brings tin 3 at count 2, but
    // "CakeMaking56" brings tin 4 at count 4 and none at 5.
    const Case cases[] = {{"CakeMaking", 0, 1, true},    {"CakeMaking4", 1, 2, false},
                          {"CakeMaking55", 2, 3, false}, {"CakeMaking56", 4, 4, false},
                          {"CakeMaking56", 5, 0, false}, {"CakeMaking5", 0, 0, false}};
    for (const Case& x : cases) {
        OvenScene o(x.scene);
        // The scene's own arrival has to end first, or it could still be moving a tin after the
        // loop below has set it aside.
        o.f.runSeconds(1.1); // the arrival of the begin
        const std::string what = std::string(x.scene) + " count " + std::to_string(x.count);
        // Puts the tins at x 7 to 10, well away from the counter at 1.98, so that a tin found
        // there was brought by the call.
        for (int i = 1; i <= 4; ++i) o.tin(i).setPosition({6.0f + i, -4, 0});
        o.c->MakingBowl->setPosition({-6, -4, 0});
        o.c->BowlCount = x.count;
        o.c->bowlShapeCome();
        o.f.runSeconds(1.1);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(near(o.tin(i).position(), counter), i == x.tin) << what << " tin " << i;
        EXPECT_EQ(near(o.c->MakingBowl->position(), {-1.92f, -4.49f, 0}), x.bowl) << what;
        // The unlocking and the hand are expected in each row, also where neither bowl nor tin
        // comes in.
        EXPECT_FALSE(o.dragOf(*o.c->MakingBowl).isStop) << what;
        EXPECT_TRUE(o.c->AnimatedHand1->activeSelf()) << what;
    }
}
