/*
 * Checks the sorting activities from the naming of pieces up to the end of the level. GroupNames
 * writes a group and a running index into each piece's name, and the managers later read the group
 * back to decide which place may take the piece, so naming has to be finished before a drag can
 * count. Sorter, Bin and the tool test each build a scene for one manager and then call its begin,
 * drag and end operations in that order. A taken piece becomes inactive, and the counter text, the
 * log and the completion events show the progress.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "kit/DragAndDropManager.h"
#include "kit/DragAndDropWithToolManager.h"
#include "kit/DustbinCleanup.h"
#include "kit/GroupNames.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

using namespace game;
using namespace game::test;
using rt::SceneObject;
using rt::Vec3;

TEST(KitGroupNames, TheWalkNamesByCountsAndStopsWhereTheCountsRunOut) {
    struct Row {
        std::vector<std::string> counts;
        int pieces;
        std::vector<std::string> names;
        int notSet;
    };
    // The index runs on across groups and does not restart. In the second row the count "0" still
    // uses up one piece, "DragObjects-1-2". In the third the piece after the last count is still
    // named, into group 1, and then the walk logs once and leaves p3 and p4 alone. In the last,
    // the unreadable "x" uses up no piece, so naming begins with group 1.
    const Row rows[] = {
        {{"2", "3"},
         5,
         {"DragObjects-0-0", "DragObjects-0-1", "DragObjects-1-2", "DragObjects-1-3", "DragObjects-1-4"},
         0},
        {{"2", "0", "3"},
         5,
         {"DragObjects-0-0", "DragObjects-0-1", "DragObjects-1-2", "DragObjects-2-3", "DragObjects-2-4"},
         0},
        {{"2"}, 5, {"DragObjects-0-0", "DragObjects-0-1", "DragObjects-1-2", "p3", "p4"}, 1},
        {{"x", "2"}, 3, {"DragObjects-1-0", "DragObjects-1-1", "DragObjects-2-2"}, 1},
    };
    for (const Row& row : rows) {
        KitFixture k(false);
        GroupNames::Objects pieces;
        for (int i = 0; i < row.pieces; ++i)
            pieces.push_back(&k.marker("p" + std::to_string(i), {}).object());
        int curStep = 0, prevStep = 0;
        GroupNames::namePieces(pieces, GroupNames::parseCounts(row.counts), curStep, prevStep);
        for (int i = 0; i < row.pieces; ++i)
            EXPECT_EQ(pieces[i]->name, row.names[i]) << row.counts[0] << " " << i;
        EXPECT_EQ(k.f.logCount("Item Separator Not Set"), row.notSet) << row.counts[0];
    }
}

TEST(KitGroupNames, OnlyThreePartsOfStrictIndicesSplit) {
    EXPECT_EQ(GroupNames::split("DragObjects-2-14")->group, 2);
    EXPECT_EQ(GroupNames::split("DragObjects-2-14")->index, 14);
    // Splitting is all or nothing: too few parts, an extra part, a letter or a second dash before
    // the number gives no result, so callers must test the result before using group or index.
    for (const char* bad :
         {"item3", "DragObjects-1", "DragObjects--1-2", "DragObjects-a-2", "DragObjects-1-2-3", "0"})
        EXPECT_FALSE(GroupNames::split(bad)) << bad;
}

namespace {

// Pieces in a row at y = -3, places "0" and "1" far apart at y = 0.
struct Sorter : KitFixture {
    // A negative ends value means one end object for each piece; a smaller number leaves some
    // pieces without one. The default counts put pieces 0 and 1 in group 0 and 2 to 4 in group 1.
    explicit Sorter(int pieces, std::vector<std::string> counts = {"2", "3"}, int ends = -1) {
        SceneObject& parent = marker("pieces", {}).object();
        c = &marker("sorter", {}).with<DragAndDropManager>().part();
        for (int i = 0; i < pieces; ++i) {
            SceneObject& p = ui("piece" + std::to_string(i), {-6 + 1.2f * i, -3, 0}, &parent).object();
            bindDrags(p, c->object(), "DragAndDropManager", "beginDragItems", "onDragItems", "EndDragItems",
                      true);
            c->DragObjects.push_back(&p);
        }
        c->DragHit = {&marker("placeA", {0, 0, 0}).object(), &marker("placeB", {8, 0, 0}).object()};
        for (int i = 0; i < (ends < 0 ? pieces : ends); ++i)
            c->DragEndObjects.push_back(&ui("end" + std::to_string(i), {0, 4, 0}).object());
        c->ItemSeparator = std::move(counts);
        c->StarParticle = &marker("star", {}).with<rt::EffectEmitter>().part();
        c->HandArrow = &marker("hand", {}).object();
        c->dragCountText = &marker("count", {}).with<rt::UiText>().part();
        record(c->onCompleteDrag, 4);
    }
    // Waits out the 1 s set-up.
    Sorter& ready() {
        f.runSeconds(1.05);
        return *this;
    }
    // Drops piece i (by its current name) at the point through the bound operations.
    void drop(int i, Vec3 at) {
        SceneObject& p = *c->DragObjects[i];
        c->beginDragItems(&p);
        p.setPosition(at);
        c->EndDragItems();
    }
    // A piece that was taken is switched off; a refused one stays active.
    bool placed(int i) const { return !c->DragObjects[i]->activeSelf(); }
    std::string count() const { return c->dragCountText->text(); }
    DragAndDropManager* c;
};

} // namespace

TEST(KitSorting, APieceIsTakenStrictlyWithinReachOfItsOwnGroupsFirstPlace) {
    Sorter s(5);
    s.ready();
    // The reach is 3 and the limit is strict: 2.9 from place "0" is taken, exactly 3.0 is not, and
    // the refused piece returns to where it started.
    s.drop(0, {2.9f, 0, 0});
    EXPECT_TRUE(s.placed(0));
    s.drop(1, {3.0f, 0, 0});
    EXPECT_FALSE(s.placed(1));
    EXPECT_EQ(s.c->DragObjects[1]->position(), Vec3(-6 + 1.2f, -3, 0));
    s.drop(2, {0, 0, 0}); // group 1 on place "0"
    EXPECT_FALSE(s.placed(2));

    // Both places within reach: the list's first of the piece's group decides, not the nearest.
    Sorter near(5);
    // The second place moves to x = 1. A drop at 0.2 is nearer to the first place, yet piece 3 of
    // group 1 is taken, because only the place with its own group's name counts.
    near.c->DragHit[1]->setPosition({1, 0, 0});
    near.ready();
    near.drop(3, {0.2f, 0, 0});
    EXPECT_TRUE(near.placed(3));
    // Swapping the names after the set-up shows that the match goes by name, not by position in
    // the list: piece 0 now belongs to the place at x = 1.
    near.c->DragHit[0]->name = "1";
    near.c->DragHit[1]->name = "0";
    near.drop(0, {0.2f, 0, 0});
    EXPECT_TRUE(near.placed(0));
}

TEST(KitSorting, EarlyDragsAndUnnamedPiecesAreIgnored) {
    Sorter s(5);
    s.f.run(1); // before the 1 s set-up has named the pieces
    s.drop(0, {0, 0, 0});
    EXPECT_FALSE(s.placed(0));
    EXPECT_EQ(s.c->CompletedItems, 0);
    Sorter few(5, {"2"});
    few.ready();
    few.drop(4, {8, 0, 0}); // left unnamed: the counts ran out
    EXPECT_FALSE(few.placed(4));
    // The counts ended after two pieces, but this third one still received a name in group 1, so
    // it fits the place at 8.
    few.drop(2, {8, 0, 0});
    EXPECT_TRUE(few.placed(2));
}

TEST(KitSorting, OneByOneFollowsTheListWithOrWithoutEndObjects) {
    for (bool visible : {true, false}) {
        // With visible false there is just one end object for five pieces, so the order must come
        // from the list of pieces and not from the end objects.
        Sorter s(5, {"2", "3"}, visible ? -1 : 1);
        s.c->Isonebyone = true;
        s.c->EndObjectVisible = visible;
        s.ready();
        // The drop is on the right place, but piece 0 has not been placed yet, so piece 1 is
        // refused. It is taken when tried again after piece 0.
        s.drop(1, {0, 0, 0});
        EXPECT_FALSE(s.placed(1)) << visible;
        s.drop(0, {0, 0, 0});
        s.drop(1, {0, 0, 0});
        for (int i = 2; i < 5; ++i) s.drop(i, {8, 0, 0});
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.placed(i)) << visible << " " << i;
        EXPECT_EQ(s.recorded(4), 1) << visible;
    }
}

TEST(KitSorting, TheFreezeAfterOnePieceIgnoresEveryLaterDrag) {
    Sorter s(5);
    s.c->isFreezeMode = true;
    s.c->freezeCount = 1;
    s.ready();
    s.drop(0, {0, 0, 0});
    // The piece belongs to this place and would be taken without the freeze, which sets in as soon
    // as freezeCount pieces are placed.
    s.drop(1, {0, 0, 0});
    EXPECT_TRUE(s.placed(0));
    EXPECT_FALSE(s.placed(1));
    EXPECT_TRUE(s.c->isFreeze);
}

TEST(KitSorting, TheEndFiresOnlyForABoundListenerAndTheCountShowsFromTheFirstPiece) {
    Sorter s(5);
    // Removes the listener that the fixture added. The finish is still logged once, but the
    // sorter's object stays active and gets no UiGroup.
    s.c->onCompleteDrag.listeners.clear();
    s.ready();
    EXPECT_EQ(s.count(), "");
    s.drop(0, {0, 0, 0});
    EXPECT_EQ(s.count(), "1/5");
    s.drop(1, {0, 0, 0});
    for (int i = 2; i < 5; ++i) s.drop(i, {8, 0, 0});
    EXPECT_EQ(s.count(), "5/5");
    EXPECT_EQ(s.f.logCount("DRAG AND DROP FINISHED"), 1);
    EXPECT_TRUE(s.c->object().activeSelf());
    EXPECT_TRUE(s.c->object().getPart<rt::UiGroup>() == nullptr);
}

TEST(KitSorting, MissingSceneDataIsLoggedAsNotSet) {
    // Two pieces but one end object, so the second drop finds no end item. The other references
    // are cleared before the set-up, which is where the missing hand is logged.
    Sorter s(2, {"2"}, 1);
    s.c->StarParticle = nullptr;
    s.c->HandArrow = nullptr;
    s.c->CustomEndMode = true;
    s.c->LevelName = "Fridge";
    s.ready();
    EXPECT_EQ(s.f.logCount("Hand Pointer Missing"), 1);
    s.drop(0, {0, 0, 0});
    EXPECT_EQ(s.f.logCount("Star Particle Not Set"), 1);
    s.drop(1, {0, 0, 0});
    EXPECT_EQ(s.f.logCount("Drag End Item Not Set"), 1);
    // curEndObj is a static member, shared by all managers. The failed lookup for the second piece
    // must not overwrite it, so it still holds the first end object.
    EXPECT_EQ(DragAndDropManager::curEndObj.get(), s.c->DragEndObjects[0].get());
    EXPECT_EQ(s.c->DragEndObjects[0]->requirePart<rt::UiImage>().color(), (rt::Color{1, 1, 1, 1}));
}

namespace {

struct Bin : KitFixture {
    Bin() {
        SceneObject& root = marker("cleanup", {}).object();
        SceneObject& litter = marker("litter", {}).object();
        for (int i = 0; i < 3; ++i) ui("peel" + std::to_string(i), {-6 + 1.5f * i, -3, 0}, &litter);
        SceneObject& ends = marker("ends", {}).object();
        for (int i = 0; i < 3; ++i) marker("trash" + std::to_string(i), {}, &ends);
        // The bin, its lid and the two positions are not assigned to the component, which has to
        // find them in the scene; keep their names and nesting as they are.
        bin = &marker("Dustbin", {3, 0, 0}, &root).object();
        lid = &marker("Lid", {3, 1, 0}, bin).object();
        marker("DustBinOutPos", {12, 0, 0}, &root);
        marker("DustBinInPos", {3, 0, 0}, &root);
        // The component is added after the children exist, and its fields are filled before the
        // first frame, when it names pieces and bin.
        c = &root.addPart<DustbinCleanup>();
        c->DragObjectParent = &litter;
        c->DragEndObjectParent = &ends;
        c->CanLidAnimMode = true;
        c->isEndMove = true;
        c->isSelfOff = true;
        c->HandArrow = &marker("hand", {}).object();
        c->dragCountText = &marker("count", {}).with<rt::UiText>().part();
        c->StarParticle = &marker("star", {}).with<rt::EffectEmitter>().part();
        f.run(1);
    }
    // Piece 0 held at the point, one drag update, then the lid's 1 s turn.
    float lidAt(Vec3 point) {
        f.press(screenOf(point));
        c->beginDragItems(c->DragObjects[0].get());
        c->onDragItems();
        f.runSeconds(1.05);
        f.release();
        return lid->eulerAngles().z;
    }
    DustbinCleanup* c;
    SceneObject* bin;
    SceneObject* lid;
};

} // namespace

TEST(KitDustbin, TheLidOpensNearTheBinAndTheBinSlidesOutWithoutAListener) {
    Bin b;
    EXPECT_EQ(b.c->DragObjects[0]->name, "DragObjects-0-0");
    EXPECT_EQ(b.bin->name, "0");
    EXPECT_EQ(b.c->dragCountText->text(), "0 / 3");
    // The lid turns by -40 degrees, which reads as 320 in the range from 0 to 360. At x = 6.5 the
    // piece is 3.5 from the bin and the lid closes; with ReverseOpen the same turn goes the other
    // way and reads 40.
    EXPECT_NEAR(b.lidAt({3.5f, 2, 0}), 320, 0.01f);
    EXPECT_NEAR(b.lidAt({6.5f, 0, 0}), 0, 0.01f);
    b.c->ReverseOpen = true;
    EXPECT_NEAR(b.lidAt({2.0f, 0, 0}), 40, 0.01f);
    // Ends the drag left open by the last lidAt. The piece was then 1 from the bin, so it counts
    // as thrown away.
    b.c->EndDragItems();
    EXPECT_EQ(b.c->dragCountText->text(), "1 / 3");
    for (int i : {1, 2}) {
        SceneObject& p = *b.c->DragObjects[i];
        b.c->beginDragItems(&p);
        p.setPosition({3, 0, 0});
        b.c->EndDragItems();
    }
    EXPECT_EQ(b.c->dragCountText->text(), "3 / 3");
    EXPECT_EQ(b.f.logCount("DRAG AND DROP FINISHED"), 1);
    // The bin takes about a second to reach the x of DustBinOutPos, and the root has been switched
    // off by then because isSelfOff is set.
    b.f.runSeconds(1.05);
    EXPECT_NEAR(b.bin->position().x, 12, 1e-3f);
    EXPECT_FALSE(b.c->object().activeSelf());
}

TEST(KitToolSorting, TheToolCarriesOnlyTheFirstPieceItTouches) {
    KitFixture k;
    SceneObject& tool = k.ui("tongs", {-6, 0, 0}).object();
    // A child of the tool, so it moves along and shows what the tool is carrying.
    SceneObject& carried = k.ui("carried", {-6, 0, 0}, &tool).object();
    auto& c = k.marker("manager", {}).with<DragAndDropWithToolManager>().part();
    c.DragTool = &tool;
    c.hitObjOnTool = &carried;
    c.DragObjects = {&k.ui("a", {0, 3, 0}).object(), &k.ui("b", {0.2f, 3, 0}).object()};
    c.DragHit = {&k.marker("plate", {5, 0, 0}).object()};
    c.DragEndObjects = {&k.ui("slot0", {}).object(), &k.ui("slot1", {}).object()};
    c.ItemSeparator = {"2"};
    c.HandArrow = &k.marker("hand", {}).object();
    c.countTxt = &k.marker("count", {}).with<rt::UiText>().part();
    k.record(c.onCompleteDrag, 6);
    k.f.run(1);
    EXPECT_EQ(k.f.logCount("Hand print"), 1);
    // ToolDrag places the tool at the pointer; here the pointer is where the test puts the tool.
    c.beginDragTool(&tool);
    // The pointer is 0.1 from both pieces, so both are in reach and list order decides. The press
    // is held until after EndDragTool, because the drag reads the pointer.
    k.f.press(k.screenOf({0.1f, 3, 0}));
    c.onDragTool();
    EXPECT_TRUE(c.isCatched);
    EXPECT_FALSE(c.DragObjects[0]->activeSelf());
    EXPECT_TRUE(c.DragObjects[1]->activeSelf());
    c.EndDragTool(); // away from the plate: back to the start, still carrying
    EXPECT_TRUE(c.isCatched);
    EXPECT_EQ(tool.position(), Vec3(-6, 0, 0));
    k.f.release();
    // The second drag begins with the piece still on the tool, so it needs no new pick. Ending
    // near the plate, 0.5 away, delivers it and counts one of two.
    c.beginDragTool(&tool);
    k.f.press(k.screenOf({5, 0.5f, 0}));
    c.onDragTool();
    c.EndDragTool();
    EXPECT_EQ(c.countTxt->text(), "1/2");
    EXPECT_TRUE(c.DragEndObjects[0]->activeSelf());
}
