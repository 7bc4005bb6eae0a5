/*
 * Drives DragGroupTool, ScrewSetup and SimpleDragManager through complete drags and checks which
 * slots fill, when a piece is given back and when the completion events fire. A drop is simulated
 * by beginning a drag with a piece, moving the ghost runObj and ending the drag, because the
 * ghost's position is what gets compared with the targets. The first frame and then StartDrag have
 * to come before the drops. In SlotScene the slots start inactive and filling one activates it, so
 * a slot's activity is the record of what has been placed.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "kit/DragGroupTool.h"
#include "kit/ScrewSetup.h"
#include "kit/SimpleDragManager.h"
#include "shell/helpers/ExtensionMethods.h"

using namespace game;
using namespace game::test;
using rt::SceneObject;
using EM = ExtensionMethods;

namespace {

// Pieces "0-0", "1-0" and "2-1"; group 0 has two slots side by side, group 1 one.
template <class Tool> struct SlotScene : KitFixture {
    // The distances matter: with a hitValue of 1 a ghost at 0.25 reaches both slots of group 0, at
    // 0 and 0.5, while the slot of group 1 at 4 is out of reach from there. The pieces wait at -6,
    // away from all slots.
    SlotScene() {
        c = &f.object("slotter").template with<Tool>().part();
        c->hitValue = 1;
        c->runObj = &ui("ghost", {}).object();
        c->runObj->setActive(false);
        for (const char* n : {"0-0", "1-0", "2-1"}) c->dragObjs.push_back(&ui(n, {-6, 0, 0}).object());
        c->group0EndObjs = {&ui("a", {0, 0, 0}).object(), &ui("b", {0.5f, 0, 0}).object()};
        c->group1EndObjs = {&ui("c", {4, 0, 0}).object()};
        for (auto* list : {&c->group0EndObjs, &c->group1EndObjs})
            for (auto& s : *list) s->setActive(false);
        c->OnComplete.resize(2);
        // Entry 0 fires when all pieces are in, entry 1 when the screws of a group are done; they
        // are recorded as 1 and 2.
        record(c->OnComplete[0], 1);
        record(c->OnComplete[1], 2);
    }
    // Piece i dropped with the ghost at x.
    void drop(int i, float x) {
        c->BeginDragGroup(c->dragObjs[i].get());
        c->runObj->setPosition({x, 0, 0});
        c->EndDragGroup();
    }
    Tool* c;
};

} // namespace

TEST(SlotGroups, APieceFillsTheFirstFreeSlotOfItsGroupInReach) {
    SlotScene<DragGroupTool> t;
    t.f.run(1);
    t.c->StartDrag();
    EXPECT_EQ(t.c->group0EndObjs[1]->name, "1-0");
    // The ghost is equally far from both slots, so list order decides. Piece 0 takes the first
    // slot, and the same drop with piece 1 goes on to the second.
    t.drop(0, 0.25f); // both slots in reach
    EXPECT_TRUE(t.c->group0EndObjs[0]->activeSelf());
    EXPECT_FALSE(t.c->group0EndObjs[1]->activeSelf());
    t.drop(1, 0.25f);
    EXPECT_TRUE(t.c->group0EndObjs[1]->activeSelf()) << "a filled slot is skipped";
    EXPECT_EQ(t.f.logCount("GId 0"), 2);
}

TEST(SlotGroups, OneByOneHoldsAGroupUntilTheOneBeforeIsFull) {
    SlotScene<DragGroupTool> t;
    t.c->isOnebyone = true;
    t.f.run(1);
    t.c->StartDrag();
    // The ghost is exactly on the slot of group 1, so the refusal can come only from group 0 still
    // being incomplete. The same drop succeeds once both slots of group 0 are filled.
    t.drop(2, 4);
    EXPECT_FALSE(t.c->group1EndObjs[0]->activeSelf());
    EXPECT_EQ(EM::getAlpha(*t.c->dragObjs[2]), 1) << "the piece is shown again";
    t.drop(0, 0);
    t.drop(1, 0.5f);
    t.drop(2, 4);
    EXPECT_TRUE(t.c->group1EndObjs[0]->activeSelf());
}

TEST(SlotGroups, ATargetInEndObjsDoesNotLockTheStepAndTwoScrewPassesEachScrewTheirGroup) {
    SlotScene<DragGroupTool> t;
    // This target is far from every drop and is never filled; the step must complete after the
    // three pieces all the same.
    t.c->endObjs = {&t.ui("hintTarget", {9, 9, 0}).object()};
    t.c->screwDriver = &t.ui("driver", {-6, 3, 0}).object();
    t.c->screwDriverHit = t.c->screwDriver;
    t.c->screwAnimObjs = {&t.marker("s0", {}).object(), &t.marker("s1", {}).object()};
    t.f.run(1);
    t.c->StartDrag();
    t.drop(0, 0);
    t.drop(1, 0.5f);
    t.drop(2, 4);
    EXPECT_EQ(t.recorded(1), 1);
    EXPECT_EQ(t.f.logCount("Finnn"), 1);
    // One turn of the screwdriver. The end method is passed in because group 0 is finished with
    // EndDragDriver and group 1 with EndDragDriver1. The driver is back at its start x of -6 at
    // once, but the result is read only after 2.1 s, when the screw animation is over.
    auto screw = [&](float x, void (DragGroupTool::*end)()) {
        t.c->BeginDragObj(t.c->screwDriver.get());
        t.c->screwDriver->setPosition({x, 0, 0});
        (t.c->*end)();
        EXPECT_EQ(t.c->screwDriver->position().x, -6);
        t.f.runSeconds(2.1);
    };
    t.c->EnableScewDriver();
    screw(0, &DragGroupTool::EndDragDriver);
    // Group 0 has two slots, so one screw does not complete it and the driver stays out for the
    // second.
    EXPECT_EQ(t.recorded(2), 0);
    EXPECT_TRUE(t.c->screwDriver->activeSelf());
    screw(0.5f, &DragGroupTool::EndDragDriver);
    EXPECT_EQ(t.recorded(2), 1);
    t.c->EnableScewDriver(); // group 1 has one slot: one screw
    screw(4, &DragGroupTool::EndDragDriver1);
    EXPECT_EQ(t.recorded(2), 2);
}

TEST(SlotGroups, ScrewSetupHidesItsPiecesAndSlotsAtItsStart) {
    SlotScene<ScrewSetup> t;
    // The slots are switched on first; otherwise the check after the first frame would pass
    // without the start having hidden anything.
    for (auto& s : t.c->group0EndObjs) s->setActive(true);
    t.f.run(1);
    EXPECT_FALSE(t.c->dragObjs[0]->activeSelf());
    EXPECT_FALSE(t.c->group0EndObjs[0]->activeSelf());
    // StartDrag brings back the pieces but not the slots, which must stay hidden until they are
    // filled.
    t.c->StartDrag();
    EXPECT_TRUE(t.c->dragObjs[0]->activeSelf());
    EXPECT_FALSE(t.c->group0EndObjs[0]->activeSelf());
}

TEST(SlotGroups, APieceWhoseNameIsNotIdGroupChangesNothing) {
    // Too few parts, a group that is not a number, a group 10 in a scene with groups 0 and 1, a
    // leading dash and a third part. Each must be refused as a whole, with one log entry.
    for (const char* bad : {"3", "1-x", "1-10", "-1-0", "1-0-2"}) {
        SCOPED_TRACE(bad);
        SlotScene<DragGroupTool> t;
        t.f.run(1);
        t.c->StartDrag();
        t.c->dragObjs[0]->name = bad;
        // The drop is on a free slot within reach, so only the name can cause the refusal.
        t.drop(0, 0);
        EXPECT_EQ(EM::getAlpha(*t.c->dragObjs[0]), 1);
        EXPECT_FALSE(t.c->runObj->activeSelf());
        EXPECT_FALSE(t.c->group0EndObjs[0]->activeSelf());
        EXPECT_EQ(t.f.logCount("is not named id-group"), 1);
    }
}

namespace {

struct FeedScene : KitFixture {
    FeedScene() {
        m = &f.object("feeder").with<SimpleDragManager>().part();
        m->hitValue = 1;
        m->runObj = &ui("ghost", {}).object();
        m->mouth = &marker("mouth", {0, 0, 0}).object();
        m->animFood = &ui("bite", {}).object();
        m->model = &marker("model", {3, 3, 0}).object();
        SceneObject& foods = marker("foods", {}).object();
        for (const char* n : {"0", "1", "2"}) ui(n, {-6, 0, 0}, &foods);
        // The test does not fill dragObjs itself; the list comes from the children of this parent
        // by the time of the first frame, so dragObjs may be indexed only after run(1).
        m->dragObjsParent = foods;
        m->curFoodId = 1;
        record(m->OnComplete, 1);
    }
    void feed(int i) {
        m->BeginDrag(m->dragObjs[i].get());
        m->runObj->setPosition({0, 0, 0});
        m->EndDragFeed();
    }
    SimpleDragManager* m;
};

} // namespace

TEST(SimpleDrag, FeedingTakesOnlyTheOneFoodAndNoneDuringABite) {
    FeedScene t;
    t.f.run(1);
    t.m->StartDrag();
    t.feed(0);
    EXPECT_TRUE(t.m->dragObjs[0]->activeSelf()) << "the wrong food";
    t.feed(1);
    EXPECT_FALSE(t.m->dragObjs[1]->activeSelf());
    // Renamed to the wanted id, this food would now be accepted, so the refusal that follows is
    // due to the running bite. Once the 5.1 s have passed the same food is taken.
    t.m->dragObjs[2]->name = "1";
    t.feed(2);
    EXPECT_TRUE(t.m->dragObjs[2]->activeSelf()) << "during the bite";
    t.f.runSeconds(5.1);
    EXPECT_EQ(t.recorded(1), 1);
    t.feed(2);
    t.f.runSeconds(5.1);
    EXPECT_EQ(t.recorded(1), 2) << "each food completes once more";
}

TEST(SimpleDrag, CanModeFillsOneSlotPerDropAndKeepsThePiece) {
    FeedScene t;
    t.m->levelMode = "Can";
    t.m->group0EndObjs = {&t.ui("s0", {0, 0, 0}).object(), &t.ui("s1", {0.2f, 0, 0}).object()};
    t.f.run(1);
    t.m->StartDrag();
    // The id 7 matches no slot and the group 0 does: in this mode the slot comes from the free
    // places of the group, and the piece can be dropped again.
    t.m->dragObjs[0]->name = "7-0";
    for (int i = 0; i < 2; ++i) {
        t.m->BeginDragGroup(t.m->dragObjs[0].get());
        t.m->runObj->setPosition({0, 0, 0});
        t.m->EndDragGroup();
    }
    EXPECT_TRUE(t.m->dragObjs[0]->activeSelf());
    EXPECT_TRUE(t.m->group0EndObjs[1]->activeSelf());
    EXPECT_EQ(EM::GetSprite(*t.m->group0EndObjs[1]), EM::GetSprite(*t.m->dragObjs[0]));
}

TEST(SimpleDrag, DropsOnTargetsThatTheNameDoesNotIndexGiveThePieceBack) {
    FeedScene t;
    t.f.run(1);
    t.m->StartDrag();
    t.m->BeginDrag(t.m->dragObjs[2].get());
    // The name "2" is used as an index into endObjs, which has no such entry here. The drag must
    // still end cleanly, with the piece visible and the ghost hidden.
    t.m->EndDrag(); // no endObjs entry 2
    EXPECT_EQ(EM::getAlpha(*t.m->dragObjs[2]), 1);
    EXPECT_FALSE(t.m->runObj->activeSelf());
    EXPECT_EQ(t.f.logCount("no endObjs entry 2"), 1);
}

TEST(SimpleDrag, TheDressDropAndIsBottomPlaced) {
    FeedScene t;
    t.f.run(1);
    t.m->StartDrag();
    SceneObject& piece = *t.m->dragObjs[0];
    // The limit is strict: at 3.9 the piece keeps the sprite it was given during the drag, at
    // exactly 4.0 it goes back to curSpr.
    for (float d : {3.9f, 4.0f}) {
        t.m->BeginDragRunObj(&piece);
        EM::SetSprite(piece, sprite(0.9f), 100, true);
        t.m->dist = d;
        t.m->EndDragDress();
        EXPECT_EQ(EM::GetSprite(piece) == t.m->curSpr, d >= 4) << d;
    }
    // Group 2 has one active and one inactive child, so it is not fully placed. Group 3 has no
    // children and -1 names no group, and both count as placed.
    SceneObject& ends = t.marker("ends", {}).object();
    t.marker("2-a", {}, &ends);
    t.marker("2-b", {}, &ends).object().setActive(false);
    t.m->EndObjParent = ends;
    EXPECT_TRUE(t.m->isBottomPlaced(-1));
    EXPECT_FALSE(t.m->isBottomPlaced(2));
    EXPECT_TRUE(t.m->isBottomPlaced(3));
}
