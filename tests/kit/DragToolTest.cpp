/*
 * Tests the family of drag tools: parts that let a tool or piece be dropped on a target and then
 * reveal, animate or drain something. One table test puts the same drop distances to all five
 * members, and the tests after it cover what single members do on start, on a miss and on success.
 * A tool has to be armed before it reacts, by ShowTool() or by its default start, and at least one
 * frame has to run before that. Drops are made either by calling the drag methods directly, for
 * exact distances, or by the pointer through bound events. Completions and sound calls are read
 * back from the fixture.
 */
#include <gtest/gtest.h>

#include <functional>

#include "KitFixture.h"
#include "kit/DragToolControl.h"
#include "kit/DragToolControlWAnim.h"
#include "kit/DragToolSetup.h"
#include "kit/DragToolSingleSetup.h"
#include "kit/MixToolControl.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/draw/ViewCamera.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiImage.h"

using namespace game;
using namespace game::test;
using rt::SceneObject;
using rt::Vec3;

namespace {

// One tool under a parent, with its target, slide marker and hint hand.
struct ToolScene : KitFixture {
    // Passing false builds the scene without the hub, for the test of silent steps.
    explicit ToolScene(bool hub = true) : KitFixture(hub) {
        holder = &marker("holder", {0, 0, 0}).object();
        tool = &ui("tool", {-3, 0, 0}, holder).object();
        target = &ui("target", {2, 0, 0}).object();
        // The target starts hidden, so its active flag later tells whether a drop took.
        target->setActive(false);
        start = &marker("start", {-8, 0, 0}).object();
        hand = &marker("hand", {0, 3, 0}).object();
        c = &tool->addPart<DragToolControl>();
        c->hitValue = 1;
        c->endObj = target;
        c->startPos = start;
        c->hand = hand;
        c->nextBtn = &marker("next", {}).object();
        c->moreBtn = c->nextBtn;
        record(c->OnComplete, 1);
        // The drag methods are bound by name, so renaming one in the part means changing the
        // string here too. The last argument is false for tools whose BeginDrag takes nothing, and
        // true for the pieces, whose BeginDrag is given the piece.
        bindDrags(*tool, *tool, "DragToolControl", "BeginDrag", "onDrag", "EndDrag", false);
    }
    SceneObject* holder;
    SceneObject* tool;
    SceneObject* target;
    SceneObject* start;
    SceneObject* hand;
    DragToolControl* c;
};

float dist2(Vec3 a, Vec3 b) {
    // This is the distance itself, not its square, and z plays no part, just as in the drop rule.
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

// Each member of the family, dropped with its hit point at a distance from its target: true
// when the drop took.
using Member = std::function<bool(KitFixture&, Vec3 hitAt, Vec3 targetAt)>;

// With no hit point of its own set, the tool's position is what gets measured. It is set directly,
// so the distance is exact and not rounded by screen coordinates.
static bool dropOneTool(KitFixture& k, Vec3 hitAt, Vec3 targetAt) {
    SceneObject& tool = k.ui("tool", {-3, 0, 0}, &k.marker("holder", {}).object()).object();
    SceneObject& target = k.marker("target", targetAt).object();
    target.setActive(false);
    auto& c = tool.addPart<DragToolControl>();
    c.hitValue = 1;
    c.endObj = target;
    k.f.run(1);
    c.ShowTool();
    c.BeginDrag();
    tool.setPosition(hitAt);
    c.EndDrag();
    return target.activeSelf();
}

// Follows the same order of calls as the plain tool: a frame, show, begin, move, end. Only the
// part differs, so the two can share the table's rows.
static bool dropTiltedTool(KitFixture& k, Vec3 hitAt, Vec3 targetAt) {
    SceneObject& tool = k.ui("tool", {-3, 0, 0}, &k.marker("holder", {}).object()).object();
    SceneObject& target = k.marker("target", targetAt).object();
    target.setActive(false);
    auto& c = tool.addPart<DragToolSingleSetup>();
    c.hitValue = 1;
    c.endObj = target;
    k.f.run(1);
    c.ShowTool();
    c.BeginDrag();
    tool.setPosition(hitAt);
    c.EndDrag();
    return target.activeSelf();
}

static bool dropPiece(KitFixture& k, Vec3 hitAt, Vec3 targetAt) {
    SceneObject& panel = k.ui("panel", {0, 4, 0}).object();
    SceneObject& piece = k.ui("piece", {-3, 0, 0}, &panel).object();
    SceneObject& place = k.ui("place", targetAt).object();
    auto& c = panel.addPart<DragToolSetup>();
    c.hitValue = 1;
    c.dragObjs = {&piece};
    c.endObjs = {&place};
    k.f.run(1);
    c.ShowTool();
    c.BeginDrag(&piece);
    piece.setPosition(hitAt);
    c.EndDrag();
    // The active flag alone would not do, since a place is also shown as a preview during the
    // drag. The count goes up only when the piece was accepted.
    return place.activeSelf() && c.count == 1;
}

// The animation object is the target here, and its active flag is the result. It is not hidden by
// this function: the part itself must do that, or the row at the exact radius would wrongly read
// as taken.
static bool dropAnimTool(KitFixture& k, Vec3 hitAt, Vec3 targetAt) {
    SceneObject& tool = k.ui("tool", {-3, 0, 0}, &k.marker("holder", {}).object()).object();
    SceneObject& anim = k.marker("anim", targetAt).object();
    auto& c = tool.addPart<DragToolControlWAnim>();
    c.hitValue = 1;
    c.animObjs = {&anim};
    c.hand = &k.marker("hand", {}).object();
    k.f.run(1);
    c.BeginDrag();
    tool.setPosition(hitAt);
    c.EndDrag();
    return anim.activeSelf();
}

static bool dropMixTool(KitFixture& k, Vec3 hitAt, Vec3 targetAt) {
    SceneObject& tool = k.ui("tool", {-3, 0, 0}, &k.marker("holder", {}).object()).object();
    SceneObject& layer = k.ui("layer", targetAt).object();
    auto& c = tool.addPart<MixToolControl>();
    c.hitValue = 1;
    // The default start arms the tool during the first frame, so no ShowTool() is needed before
    // the drag.
    c.defaultStart = true;
    c.fadeObjs = {&layer};
    c.hand = &k.marker("hand", {}).object();
    k.f.run(1);
    c.BeginDrag();
    tool.setPosition(hitAt);
    c.EndDrag();
    return layer.activeSelf();
}

TEST(KitDragTools, EveryMemberTakesADropStrictlyInsideItsRadiusInXAndYOnly) {
    struct Row {
        const char* what;
        Vec3 hitAt;
        Vec3 targetAt;
        bool takes;
    };
    // The radius is 1 in each member. 0.999 is inside, 1 is not, and in the last row a gap of 130
    // in z must not matter because x and y are only 0.5 apart.
    const Row rows[] = {{"just inside", {0.999f, 0, 0}, {0, 0, 0}, true},
                        {"exactly at the radius", {1, 0, 0}, {0, 0, 0}, false},
                        {"z far off", {0.5f, 0, 90}, {0, 0, -40}, true}};
    const std::pair<const char*, Member> members[] = {{"DragToolControl", dropOneTool},
                                                      {"DragToolSingleSetup", dropTiltedTool},
                                                      {"DragToolSetup", dropPiece},
                                                      {"DragToolControlWAnim", dropAnimTool},
                                                      {"MixToolControl", dropMixTool}};
    for (const auto& [name, drop] : members) {
        for (const Row& row : rows) {
            // Each drop gets a new fixture, as the helpers create objects with the same names and
            // need a tool that was not used before.
            KitFixture k;
            EXPECT_EQ(drop(k, row.hitAt, row.targetAt), row.takes) << name << ", " << row.what;
        }
    }
}

TEST(KitDragTools, DragsBeforeTheToolIsShownDoNothing) {
    ToolScene s;
    s.f.run(1);
    Vec3 before = s.tool->position();
    s.c->BeginDrag();
    // The tool is put exactly on its target, so only the missing ShowTool() can be the reason for
    // the refusal.
    s.tool->setPosition(s.target->position());
    s.c->EndDrag();
    EXPECT_FALSE(s.target->activeSelf());
    EXPECT_EQ(s.recorded(1), 0);
    // The tool goes back to its place first, so that the second try, by pointer, starts from a
    // normal position.
    s.tool->setPosition(before);
    s.dragTo(*s.tool, s.target->position());
    EXPECT_FALSE(s.target->activeSelf());
}

TEST(KitDragTools, TheStartWaitsSlidesInOrPopsIn) {
    {
        ToolScene s; // defaultStart off: nothing moves until StartTool
        // A second and a half, longer than the slide and the pop-in of the cases below, to show
        // that nothing starts late.
        s.f.run(90);
        EXPECT_FALSE(s.c->isDragStart);
        EXPECT_EQ(s.holder->position(), Vec3(0, 0, 0));
        EXPECT_FALSE(s.tool->requirePart<rt::UiGroup>().interactable());
    }
    {
        ToolScene s; // the parent slides in from startPos; no pop-in; armed when it ends
        s.c->defaultStart = true;
        s.c->isFirstMove = true;
        s.f.run(1);
        // After one frame the parent has hardly left the start marker at x = -8.
        EXPECT_LT(s.holder->position().x, -7.5f);
        EXPECT_FALSE(s.c->isDragStart);
        // The slide takes about a second; the extra 0.05 allows for the frames at its end.
        s.f.runSeconds(1.05);
        EXPECT_NEAR(s.holder->position().x, 0, 1e-4f);
        EXPECT_TRUE(s.c->isDragStart);
        // The scale shows that the pop-in was left out.
        EXPECT_EQ(s.tool->localScale().x, 1);
        EXPECT_TRUE(s.hand->activeSelf());
    }
    {
        ToolScene s; // no slide: the tool pops in from 0 with a spring
        s.c->defaultStart = true;
        s.f.run(1);
        // The tool can already be dragged while it is still growing; arming does not wait for the
        // spring to settle.
        EXPECT_TRUE(s.c->isDragStart);
        EXPECT_LT(s.tool->localScale().x, 0.5f);
        s.f.runSeconds(1.1);
        EXPECT_NEAR(s.tool->localScale().x, 1, 1e-4f);
    }
    {
        ToolScene s; // a popup is shown in place of the tool; its button arms it
        SceneObject& popup = s.marker("popup", {}).object();
        popup.setActive(false);
        s.c->myPopup = &popup;
        s.f.run(1);
        s.c->StartTool();
        EXPECT_TRUE(popup.activeSelf());
        EXPECT_FALSE(s.c->isDragStart);
        // The test calls directly what the popup's button would call.
        s.c->ShowTool();
        EXPECT_TRUE(s.c->isDragStart);
    }
}

TEST(KitDragTools, OnCompleteFiresBeforeTheRevealAndOneSecondLaterWithTheSlideOut) {
    ToolScene s;
    auto reward = s.marker("reward", {}).with<rt::EffectEmitter>();
    s.c->rewP = &reward.part();
    // Sounds are counted here, so the hub must have had time to find its audio manager.
    s.settle();
    // 99 is a value the test cannot get by chance: if the completion never came, the check for 0
    // would fail.
    size_t revealsAtCompletion = 99;
    // This runs inside the completion, the only moment at which the order of completion and reveal
    // can be seen.
    KitRecorder::onHit = [&](int) {
        revealsAtCompletion = s.calls("reveal").size();
        EXPECT_FALSE(reward->isPlaying());
    };
    s.c->ShowTool();
    s.dragTo(*s.tool, s.target->position());
    EXPECT_EQ(s.recorded(1), 1);
    EXPECT_EQ(revealsAtCompletion, 0u);
    EXPECT_EQ(s.calls("reveal").size(), 1u);
    EXPECT_TRUE(reward->isPlaying());
    // The reward effect is moved to the target before it plays.
    EXPECT_EQ(reward->object().position(), s.target->position());
    EXPECT_FALSE(s.tool->activeSelf());

    ToolScene late;
    // With these two set, the tool stays visible after the drop, slides out to the start marker,
    // and hides and reports completion only when the second is over.
    late.c->isLastHide = true;
    late.c->isLastMove = true;
    late.f.run(1);
    late.c->ShowTool();
    late.dragTo(*late.tool, late.target->position());
    EXPECT_EQ(late.recorded(1), 0);
    EXPECT_TRUE(late.tool->activeSelf());
    late.f.runSeconds(1.0);
    EXPECT_EQ(late.recorded(1), 1);
    EXPECT_FALSE(late.tool->activeSelf());
    EXPECT_LT(dist2(late.tool->position(), late.start->position()), 1e-3f);
}

TEST(KitDragTools, IsDropPlaysOnlyTheDropSoundTwice) {
    ToolScene s;
    auto reward = s.marker("reward", {}).with<rt::EffectEmitter>();
    s.c->rewP = &reward.part();
    s.c->isDrop = true;
    s.settle();
    s.c->ShowTool();
    s.dragTo(*s.tool, s.target->position());
    // The drop sound takes the place of the reveal sound and is played twice, and the reward
    // effect stays still although one is set.
    EXPECT_EQ(s.calls("drop").size(), 2u);
    EXPECT_TRUE(s.calls("reveal").empty());
    EXPECT_FALSE(reward->isPlaying());
}

TEST(KitDragTools, AFailedReleaseRestoresSpriteRotationParentAndSiblingIndex) {
    ToolScene s;
    // A second child makes the index check mean something: a tool that was simply attached again
    // would come last, at index 1, not at 0.
    s.marker("sibling", {}, s.holder);
    SceneObject& dragParent = s.marker("dragParent", {}).object();
    s.c->dragParent = &dragParent;
    s.c->dragSpr = sprite(0.9f);
    s.c->startRotateZ = 30;
    // The tool's own sprite is kept before the drag swaps it, for the comparison after the
    // release.
    rt::SpritePtr own = s.tool->requirePart<rt::UiImage>().sprite();
    s.f.run(1);
    s.c->ShowTool();
    s.f.press(rt::screenPointOf(*s.tool));
    // (0, 3) is about 3.6 from the target at (2, 0), so the release will miss. The drag is left
    // open here to check the parent, sprite and rotation in mid-drag.
    s.f.drag(s.screenOf({0, 3, 0}), 2);
    EXPECT_EQ(s.tool->parent(), &dragParent);
    EXPECT_EQ(s.tool->requirePart<rt::UiImage>().sprite(), s.c->dragSpr);
    EXPECT_NEAR(s.tool->eulerAngles().z, 30, 1e-3f);
    s.f.release();
    EXPECT_EQ(s.tool->parent(), s.holder);
    EXPECT_EQ(s.tool->siblingIndex(), 0);
    EXPECT_EQ(s.tool->requirePart<rt::UiImage>().sprite(), own);
    EXPECT_NEAR(s.tool->eulerAngles().z, 0, 1e-3f);
    EXPECT_LT(dist2(s.tool->position(), {-3, 0, 0}), 1e-4f);
    EXPECT_TRUE(s.calls("drop").empty());
}

TEST(KitDragTools, TheTiltedToolKeepsItsOwnTiltAndFadesOutOnSuccess) {
    KitFixture k;
    SceneObject& holder = k.marker("holder", {}).object();
    SceneObject& tool = k.ui("tool", {-3, 0, 0}, &holder).object();
    // The tool's own tilt of 15 differs from both 0 and the drag rotation of 50, so the check
    // after the miss shows which of the three was restored.
    tool.setEulerAngles({0, 0, 15});
    SceneObject& target = k.marker("target", {2, 0, 0}).object();
    auto& c = tool.addPart<DragToolSingleSetup>();
    c.hitValue = 1;
    c.endObj = target;
    c.startRotateZ = 50;
    k.record(c.OnComplete, 7);
    k.bindDrags(tool, tool, "DragToolSingleSetup", "BeginDrag", "onDrag", "EndDrag", false);
    k.f.run(1);
    c.ShowTool();
    // A miss, about 3.6 from the target.
    k.dragTo(tool, {0, 3, 0});
    EXPECT_NEAR(tool.eulerAngles().z, 15, 1e-3f);
    k.dragTo(tool, target.position());
    EXPECT_EQ(k.recorded(7), 1);
    // On success the tool is both faded to 0 and switched off.
    EXPECT_EQ(tool.requirePart<rt::UiGroup>().alpha(), 0);
    EXPECT_FALSE(tool.activeSelf());
}

TEST(KitDragTools, PiecesShowAFaintPreviewAndCompleteAfterTheLastPlace) {
    KitFixture k;
    SceneObject& panel = k.ui("panel", {0, 4, 0}).object();
    SceneObject& a = k.ui("a", {-4, 0, 0}, &panel).object();
    SceneObject& b = k.ui("b", {-2, 0, 0}, &panel).object();
    SceneObject& placeA = k.ui("placeA", {2, 0, 0}).object();
    SceneObject& placeB = k.ui("placeB", {4, 0, 0}).object();
    SceneObject& slotA = k.marker("slotA", {}).object();
    auto& c = panel.addPart<DragToolSetup>();
    c.hitValue = 1;
    c.defaultStart = true;
    c.dragObjs = {&a, &b};
    c.endObjs = {&placeA, &placeB};
    // A slot is optional: piece b has none, and its drop must work all the same.
    c.gridObjs = {&slotA, nullptr};
    k.record(c.OnComplete, 3);
    for (SceneObject* piece : {&a, &b})
        k.bindDrags(*piece, panel, "DragToolSetup", "BeginDrag", "onDrag", "EndDrag", true);
    k.settle();
    // The pieces are renamed to their index in dragObjs, so their original names cannot be relied
    // on after the start.
    EXPECT_EQ(a.name, "0");
    EXPECT_EQ(b.name, "1");
    EXPECT_FALSE(placeB.activeSelf());

    k.f.press(rt::screenPointOf(b));
    // The pointer stops 5 units from b's place, so the place is shown at half alpha as a hint but
    // will not accept the drop.
    k.f.drag(k.screenOf({0, -3, 0}), 2);
    EXPECT_TRUE(placeB.activeSelf());
    EXPECT_FLOAT_EQ(placeB.requirePart<rt::UiGroup>().alpha(), 0.5f);
    k.f.release(); // missed: the place hides again at its own alpha
    EXPECT_FALSE(placeB.activeSelf());
    EXPECT_FLOAT_EQ(placeB.requirePart<rt::UiGroup>().alpha(), 1);

    // The second piece is placed first: the order of drops is free, and completion waits until
    // both places are filled.
    k.dragTo(b, placeB.position());
    EXPECT_TRUE(placeB.activeSelf());
    EXPECT_FLOAT_EQ(placeB.requirePart<rt::UiGroup>().alpha(), 1);
    EXPECT_EQ(k.recorded(3), 0);
    k.dragTo(a, placeA.position());
    // Placing a hides the slot that shares its index.
    EXPECT_FALSE(slotA.activeSelf());
    EXPECT_EQ(k.recorded(3), 1);
    EXPECT_TRUE(k.calls("drop").empty());
    EXPECT_EQ(k.calls("reveal").size(), 2u);
}

namespace {

struct MixScene : KitFixture {
    explicit MixScene(int layers) {
        tool = &ui("jug", {-3, 0, 0}, &marker("holder", {}).object()).object();
        target = &marker("bowl", {2, 0, 0}).object();
        anim = &marker("pour", {}).object();
        c = &tool->addPart<MixToolControl>();
        c->hitValue = 1;
        // Arms the tool on its own, which is why drop() goes straight to BeginDrag().
        c->defaultStart = true;
        // The drop is measured against the bowl, not against the layer that fades in.
        c->endHit = target;
        c->hand = &marker("hand", {}).object();
        c->animObjs = {anim};
        c->fadeObjs = {&ui("batter", {2, 0, 0}).object()};
        // The extra layers are emptied through their fill amount, from 1 down to 0, over the fade
        // time of one second.
        c->isFillFadeForAnimObj = true;
        c->fadeTime = 1;
        for (int i = 0; i < layers; ++i)
            c->animFadeObjs.push_back(&ui("layer" + std::to_string(i), {}).object());
        record(c->OnComplete, 5);
    }
    void drop() {
        c->BeginDrag();
        tool->setPosition(target->position());
        c->EndDrag();
    }
    float fill(int i) const { return c->animFadeObjs[i]->requirePart<rt::UiImage>().fillAmount(); }
    SceneObject* tool;
    SceneObject* target;
    SceneObject* anim;
    MixToolControl* c;
};

} // namespace

TEST(KitDragTools, TheMixToolDrainsFiveLayersAndChoosesItsSound) {
    // Six layers, one more than the tool drains, so the last one shows where it stops.
    MixScene s(6);
    s.c->soundIndex = 1;
    s.settle();
    s.drop();
    EXPECT_TRUE(s.calls("drop").empty());
    EXPECT_FALSE(s.calls("particle1").empty());
    s.f.runSeconds(0.5);
    // Halfway through the second a draining layer is half full; the tolerance covers the length of
    // a few frames.
    EXPECT_NEAR(s.fill(0), 0.5f, 0.05f);
    EXPECT_NEAR(s.fill(4), 0.5f, 0.05f);
    EXPECT_EQ(s.fill(5), 1);
    // Together with the first half this makes 1.05 seconds, just past the end of the fade.
    s.f.runSeconds(0.55);
    EXPECT_EQ(s.fill(4), 0);
    EXPECT_EQ(s.fill(5), 1);
    EXPECT_EQ(s.recorded(5), 1);
    EXPECT_FALSE(s.anim->activeSelf());
    EXPECT_TRUE(s.tool->activeSelf());

    MixScene two(1);
    // Sound index 2 gives the drop sound and not the particle sound, the reverse of index 1 above.
    two.c->soundIndex = 2;
    two.settle();
    two.drop();
    EXPECT_EQ(two.calls("drop").size(), 1u);
    EXPECT_TRUE(two.calls("particle1").empty());
}

TEST(KitDragTools, TheMixToolWithNoFadeTimeStopsThroughATimedCallOfZero) {
    MixScene s(1);
    s.c->fadeTime = 0;
    s.c->soundIndex = 1;
    s.settle();
    s.drop();
    // Without a fade time the drop sound is heard even though the index is 1.
    EXPECT_EQ(s.calls("drop").size(), 1u);
    // The end is scheduled, not called at once, so completion comes one frame after the drop and
    // never inside EndDrag().
    EXPECT_TRUE(s.c->isCallPending("StopAnimation"));
    EXPECT_EQ(s.recorded(5), 0);
    s.f.run(1);
    EXPECT_EQ(s.recorded(5), 1);
}

TEST(KitDragTools, TheAnimatedToolComesBackWithItsFinalSpriteBeforeOnComplete) {
    KitFixture k;
    SceneObject& tool = k.ui("brush", {-3, 0, 0}, &k.marker("holder", {}).object()).object();
    SceneObject& anim = k.marker("foam", {2, 0, 0}).object();
    auto& c = tool.addPart<DragToolControlWAnim>();
    c.hitValue = 1;
    c.fadeTime = 2;
    c.startPos = &k.marker("start", {-8, 0, 0}).object();
    c.hand = &k.marker("hand", {}).object();
    c.animObjs = {&anim};
    // A sprite that differs from the tool's own, so that the swap can be seen.
    c.finalSpr = sprite(0.1f);
    bool shownAtCompletion = false;
    KitRecorder::onHit = [&](int) {
        // All three conditions are read inside the completion: the tool is visible, wears the
        // final sprite and is back at its resting place. Checked later, they would not prove the
        // order.
        shownAtCompletion = tool.activeSelf() && tool.requirePart<rt::UiImage>().sprite() == c.finalSpr &&
                            dist2(tool.position(), {-3, 0, 0}) < 1e-4f;
    };
    k.record(c.OnComplete, 2);
    k.f.run(1);
    c.ShowTool();
    c.BeginDrag();
    tool.setPosition(anim.position());
    c.EndDrag();
    EXPECT_FALSE(tool.activeSelf());
    EXPECT_TRUE(anim.activeSelf());
    // The animation lasts 2 seconds: at 1.9 nothing is reported yet, and at 2.05 it is.
    k.f.runSeconds(1.9);
    EXPECT_EQ(k.recorded(2), 0);
    k.f.runSeconds(0.15);
    EXPECT_EQ(k.recorded(2), 1);
    EXPECT_TRUE(shownAtCompletion);
    EXPECT_FALSE(anim.activeSelf());
}

TEST(KitDragTools, WithoutAHubOrItsAudioTheStepGoesOnSilently) {
    {
        // No hub at all: the step must still complete, and without a log line about the missing
        // manager.
        ToolScene s(false);
        s.f.run(1);
        s.c->ShowTool();
        s.dragTo(*s.tool, s.target->position());
        EXPECT_EQ(s.recorded(1), 1);
        EXPECT_EQ(s.f.logCount("SettingsManager"), 0);
    }
    {
        ToolScene s; // the hub's first 0.3 s: it has not found its audio manager yet
        s.f.run(1);
        s.c->ShowTool();
        s.dragTo(*s.tool, s.target->position());
        EXPECT_EQ(s.recorded(1), 1);
        EXPECT_EQ(s.f.logCount("SettingsManager"), 0);
        EXPECT_TRUE(s.calls("drop").empty());
    }
}
