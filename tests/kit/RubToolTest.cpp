/*
 * Tests the rub tools by calling their drag methods one event at a time, so that progress can be
 * worked out by hand after each. RubScene holds the common setup for CleanToolControl and
 * CleanToolSetup: a test sets the mode fields and adds spots, then calls start(), which begins the
 * step and the first drag. Completion is read from the recorder as "recorded 1", often followed by
 * one more event to show that it doesn't come twice. DragLimitControl has its own setup, as it
 * moves the tool with the pointer and runs two phases.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "kit/CleanToolControl.h"
#include "kit/CleanToolSetup.h"
#include "kit/DragLimitControl.h"
#include "platform/device/Device.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/ExtensionMethods.h"

using namespace game;
using namespace game::test;
using rt::SceneObject;
using rt::Vec3;
using EM = ExtensionMethods;

namespace {

// A rub tool whose distances are measured from a fixed tip, so that each onDrag is one drag
// event with every spot where the test put it.
template <class Tool> struct RubScene : KitFixture {
    RubScene() {
        // The tool sits at -6 and the tip at the origin, and the tip is not a child of the tool.
        // Moving the tool thus leaves the measured distances alone, and a spot's x is its distance
        // from the tip. The start marker at -9 differs from -6 so that the two places can be told
        // apart.
        holder = &marker("holder", {}).object();
        tool = &ui("tool", {-6, 0, 0}, holder).object();
        tip = &marker("tip", {0, 0, 0}).object();
        loader = &marker("loader", {0, 4, 0}).object();
        bar = &marker("bar", {0, 4, 0}, loader).object();
        c = &tool->addPart<Tool>();
        c->toolHit = tip;
        c->loader = loader;
        c->bar = bar;
        c->hand = &marker("hand", {}).object();
        c->startPos = &marker("start", {-9, 0, 0}).object();
        record(c->OnComplete, 1);
    }
    // The order of the calls is the order in the dust list, which matters where a pass ends
    // partway. Spots are added before start(), so that the step begins with its full list.
    SceneObject& spot(const std::string& name, float x, float alpha) {
        SceneObject& s = ui(name, {x, 0, 0}).object();
        EM::setAlpha(s, alpha);
        c->dust.push_back(s);
        return s;
    }
    void start() {
        // The frame comes first so that the parts have started before the step is begun.
        f.run(1);
        c->StartCleanTool();
        c->BeginDrag();
    }
    SceneObject* holder;
    SceneObject* tool;
    SceneObject* tip;
    SceneObject* loader;
    SceneObject* bar;
    Tool* c;
};

using ToolScene = RubScene<CleanToolControl>;

float alphaOf(SceneObject& o) {
    return EM::getAlpha(o);
}

} // namespace

// The wipe and plus cases, one drag event at a time: progress after each event and when the
// step completed.
TEST(RubTool, ProgressAndCompletionByModeSpotsAndChange) {
    // The expected progress is the mean share done. Wiping four spots from 1 by 0.5 leaves 2 of 4,
    // so 0.5. With 0.1 and 1 the first spot stops at 0 instead of going below, which gives 1 - (0
    // + 0.5) / 2 = 0.75. In plus mode the mean alpha itself counts, so two spots raised from 0 to
    // 0.5 also give 0.5. A spot at x 1 with a reach of 1 isn't touched: the distance must be
    // smaller than the reach.
    struct Row {
        const char* what;
        bool plus;
        std::vector<float> alphas;
        std::vector<float> xs;
        float change;
        float reach;
        std::vector<float> progress; // after each event; the last one completes
        bool completes;
    } rows[] = {
        {"wipe, four spots at 1 with 0.5", false, {1, 1, 1, 1}, {0, 0, 0, 0}, 0.5f, 1, {0.5f}, true},
        {"plus 0.96 and 0.98 with 0.04", true, {0.96f, 0.98f}, {0, 0}, 0.04f, 1, {}, true},
        {"plus from 0 with 0.5", true, {0, 0}, {0, 0}, 0.5f, 1, {0.5f}, true},
        {"a spot at exactly the reach", false, {1}, {1}, 0.5f, 1, {0, 0}, false},
        {"a change past the alpha left", false, {0.1f, 1}, {0, 0}, 0.5f, 1, {0.75f}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ToolScene t;
        // fadeValue is the change per event and hitValue the reach; both are set before the step
        // starts.
        t.c->isPlusMode = r.plus;
        t.c->fadeValue = r.change;
        t.c->hitValue = r.reach;
        std::vector<SceneObject*> spots;
        for (size_t i = 0; i < r.alphas.size(); ++i)
            spots.push_back(&t.spot("s" + std::to_string(i), r.xs[i], r.alphas[i]));
        t.start();
        for (float p : r.progress) {
            t.c->onDrag();
            EXPECT_NEAR(t.c->scaleVal, p, 1e-5);
            EXPECT_EQ(t.recorded(1), 0);
        }
        // Rows that aren't meant to complete end here, after their progress has been checked.
        if (!r.completes) continue;
        t.c->onDrag();
        EXPECT_EQ(t.recorded(1), 1);
        EXPECT_FALSE(t.c->isCleanStart);
        t.c->onDrag();
        EXPECT_EQ(t.recorded(1), 1) << "once";
        // Picks the row with 0.96 and 0.98. The first spot reaches 1 and the mean is then (1 +
        // 0.98) / 2 = 0.99, which is enough to complete, so the second spot isn't changed any
        // more.
        if (r.plus && r.alphas[0] > 0.5f) {
            EXPECT_NEAR(alphaOf(*spots[0]), 1, 1e-5);
            EXPECT_NEAR(alphaOf(*spots[1]), 0.98f, 1e-5); // the pass ended at the first spot
        }
        if (!r.plus) {
            for (SceneObject* s : spots) EXPECT_EQ(alphaOf(*s), 0) << "the last traces vanish";
        }
        if (r.plus && r.alphas[0] == 0) {
            EXPECT_EQ(alphaOf(*spots[0]), 1) << "plus keeps its spots";
        }
    }
}

// The partner stands at (5, 5), far out of reach, yet goes from 0 to 0.25 while its spot goes from
// 1 to 0.75: it follows its spot in the list and not its own distance.
TEST(RubTool, PartnerSpotsMoveTheOtherWayAndTheEyesShutWhileRubbing) {
    ToolScene t;
    t.c->fadeValue = 0.25f;
    t.c->hitValue = 1;
    t.spot("s", 0, 1);
    SceneObject& partner = t.ui("p", {5, 5, 0}).object();
    EM::setAlpha(partner, 0);
    t.c->dust1 = {partner};
    SceneObject& eyeObj = t.ui("eye", {3, 3, 0}).object();
    auto& eye = eyeObj.addPart<EyeBlinkControl>();
    t.c->eyes = {eye};
    t.start();
    t.c->onDrag();
    EXPECT_NEAR(alphaOf(partner), 0.25f, 1e-5);
    EXPECT_TRUE(eye.isEyeClose);
    t.c->EndDrag();
    EXPECT_FALSE(eye.isEyeClose);
    EXPECT_EQ(t.tool->position().x, -6) << "the tool goes back where the drag began";
}

// Four events of 0.25 add up to the full alpha, but the body is switched on by the fifth. The
// checks at 0.9 s and 1.1 s enclose the one second until the fallen spot is hidden. The second
// round deactivates the tool in between, so the delayed hiding must not depend on the tool still
// being active.
TEST(RubTool, PhysicsSpotsFallOnTheFifthEventAndGoOneSecondLaterEvenAfterTheToolHasGone) {
    for (bool toolGoesFirst : {false, true}) {
        SCOPED_TRACE(toolGoesFirst ? "tool deactivated first" : "tool stays");
        ToolScene t;
        t.c->isRigBodyMode = true;
        t.c->fadeValue = 0.25f;
        t.c->hitValue = 1;
        SceneObject& a = t.spot("a", 0, 1);
        SceneObject& b = t.spot("b", 9, 1); // out of reach: the step goes on
        // The bodies start switched off, so that the step turning one on can be seen.
        for (SceneObject* s : {&a, &b}) s->addPart<rt::PhysicsBody2D>().setSimulated(false);
        t.start();
        for (int i = 0; i < 4; ++i) t.c->onDrag();
        EXPECT_FALSE(a.requirePart<rt::PhysicsBody2D>().simulated());
        t.c->onDrag();
        EXPECT_TRUE(a.requirePart<rt::PhysicsBody2D>().simulated());
        // One of the two spots is done and the other untouched, hence one half.
        EXPECT_NEAR(t.c->scaleVal, 0.5f, 1e-5);
        EXPECT_EQ(t.f.logCount("1"), 1) << "the fallen count";
        if (toolGoesFirst) t.tool->setActive(false);
        t.f.runSeconds(0.9);
        EXPECT_TRUE(a.activeSelf());
        t.f.runSeconds(0.2);
        EXPECT_FALSE(a.activeSelf());
        EXPECT_TRUE(b.activeSelf());
    }
}

// The drag is never ended here, so the vibration has to be stopped by the tool going away with its
// scene. The vibrator is reached outside any scene and would otherwise keep going.
TEST(RubTool, ASceneSwitchMidRubStopsTheVibration) {
    ToolScene t;
    t.c->isVibrate = true;
    t.c->hitValue = 1;
    t.spot("s", 0, 1);
    t.start();
    EXPECT_TRUE(rt::vibrator().vibrating());
    t.f.runtime.loader().addSceneText("other", R"({"objects": []})");
    t.f.runtime.openScene("other");
    t.f.run(2);
    EXPECT_FALSE(rt::vibrator().vibrating());
}

// Distances are taken from the tool here and not from the tip: a lies at -6 under the tool, six
// units from the tip, and is still picked. One of two spots gives 0.5. Then b is moved to -5.5,
// half a unit from the tool, and the second release picks it and completes.
TEST(RubTool, ZoomPicksEachSpotOnceUnderTheReleasedTool) {
    ToolScene t;
    t.c->cleanId = 5;
    t.c->hitValue = 1;
    SceneObject& a = t.spot("a", -6, 1);
    SceneObject& b = t.spot("b", 9, 1);
    t.start();
    t.c->EndDragZoom();
    EXPECT_FALSE(a.activeSelf());
    EXPECT_NEAR(t.c->scaleVal, 0.5f, 1e-5);
    EXPECT_EQ(t.recorded(1), 0);
    b.setPosition({-5.5f, 0, 0});
    t.c->EndDragZoom();
    EXPECT_FALSE(b.activeSelf());
    EXPECT_EQ(t.recorded(1), 1) << "a picked spot is not picked again";
}

// With a change of 1 a single event finishes the spot. isLastHide alone completes at once and
// hides the tool; with isLastMove the tool stays visible and the completion comes within the next
// 1.1 s. The last check, the same for both, shows that waiting doesn't add a second completion.
TEST(RubTool, TheLastHideChoices) {
    for (bool move : {false, true}) {
        SCOPED_TRACE(move ? "with isLastMove" : "isLastHide alone");
        ToolScene t;
        t.c->isLastHide = true;
        t.c->isLastMove = move;
        t.c->hitValue = 1;
        t.c->fadeValue = 1;
        t.spot("s", 0, 1);
        t.start();
        t.c->onDrag();
        EXPECT_EQ(t.recorded(1), move ? 0 : 1);
        EXPECT_EQ(t.tool->activeSelf(), move);
        t.f.runSeconds(1.1);
        EXPECT_EQ(t.recorded(1), 1);
    }
}

TEST(RubTool, ShampooSqueezesOnlyWithinReachThenTheFingerCompletesOnce) {
    RubScene<CleanToolSetup> t;
    t.c->cleanId = 1;
    t.c->hitValue = 1;
    t.c->fadeValue = 0.5f;
    SceneObject& paste = t.ui("paste", {0, 0, 0}).object();
    SceneObject& b0 = t.ui("b0", {0, 0, 0}, &paste).object();
    SceneObject& b1 = t.ui("b1", {0.3f, 0, 0}, &paste).object();
    for (SceneObject* b : {&b0, &b1}) b->setLocalScale({0.2f, 0.2f, 0.2f});
    t.c->shamppastParent = paste;
    t.c->animShamp = &t.marker("squeeze", {}).object();
    t.c->animShamp->setActive(false);
    t.c->arrow = &t.marker("arrow", {}).object();
    t.c->runObj = &t.marker("finger", {}).object();
    t.f.run(1);
    // The bottle has its own begin and end methods, so start(), which would also call BeginDrag,
    // isn't used.
    t.c->StartCleanTool();
    SceneObject& bottle = *t.tool;
    t.c->BeginDragShamp(&bottle);
    bottle.setPosition({1, 0, 0}); // exactly the reach
    t.c->EndDragShamp();
    // A distance equal to the reach is a miss: the bottle returns and no squeeze is shown. At 0.5
    // the same drop counts.
    EXPECT_EQ(bottle.position().x, -6);
    EXPECT_FALSE(t.c->animShamp->activeSelf());
    t.c->BeginDragShamp(&bottle);
    bottle.setPosition({0.5f, 0, 0});
    t.c->EndDragShamp();
    t.f.runSeconds(2.2);
    // After the squeeze the paste has grown from 0.2 to full size and the step has moved on from 1
    // to 2, the finger's turn.
    EXPECT_EQ(t.c->cleanId, 2);
    EXPECT_NEAR(b1.localScale().x, 1, 1e-3);
    EXPECT_EQ(t.recorded(1), 0) << "the squeeze alone does not complete";
    t.c->BeginDragfinger();
    for (int i = 0; i < 3; ++i) {
        // The finger's place comes from the pointer, so it is pressed before each call. The point
        // 0.15 lies midway between the blobs at 0 and 0.3, and both are within reach. At 0.5 per
        // event two drags clear them, and the third checks that the completion isn't repeated.
        t.f.press(t.screenOf({0.15f, 0, 0}));
        t.c->onDragFinger();
        t.f.release();
    }
    EXPECT_EQ(t.recorded(1), 1);
    // A visible blob is put back, so that a drag still at work after the end would change its
    // alpha.
    EM::setAlpha(b0, 1);
    t.c->onDragFinger();
    EXPECT_EQ(t.recorded(1), 1) << "later finger drags change nothing";
    EXPECT_EQ(alphaOf(b0), 1);
}

TEST(DragLimit, MovesOnlyInsideItsRectangleAndRunsItsPhases) {
    KitFixture k;
    SceneObject& tool = k.ui("tool", {0, 0, 0}).object();
    auto& c = tool.addPart<DragLimitControl>();
    c.loader = &k.marker("loader", {}).object();
    c.bar = &k.marker("bar", {}, c.loader.get()).object();
    c.toolHit = &k.marker("tip", {}).object();
    c.hitValue = 1;
    c.fadeValue = 1;
    c.leftL = -2;
    c.rightL = 2;
    c.downL = -2;
    c.upL = 2;
    SceneObject& first = k.ui("first", {0, 0, 0}).object();
    SceneObject& later = k.ui("later", {0, 0, 0}).object();
    EM::setAlpha(later, 0);
    c.dust = {first};
    c.dustGroup = {later};
    // The two events must exist before record() takes a reference to each: the first belongs to
    // the dust phase, the second to the dustGroup phase.
    c.activities.resize(2);
    k.record(c.activities[0], 1);
    k.record(c.activities[1], 2);
    k.f.run(1);
    c.ShowTool();
    c.BeginDragObj(&tool);
    k.f.press(k.screenOf({5, 0, 0}));
    c.DragObj();
    // The pointer at 5 is beyond the right limit of 2, and the tool ends up 0.1 inside it. The tip
    // stays at the origin, on the spot, so the same event also wipes it by 1 and completes the
    // first phase.
    EXPECT_NEAR(tool.position().x, 1.9f, 1e-4) << "pulled back inside";
    EXPECT_EQ(k.recorded(1), 1);
    // The second call opens the next phase, where the spot starts at 0 and is filled instead of
    // wiped.
    c.ShowTool();
    EXPECT_TRUE(c.isPlusMode);
    EXPECT_EQ(c.endObj.get(), &first) << "the hint still points at the first phase's spot";
    c.BeginDragObj(&tool);
    // A drag that starts beyond the limits isn't pulled back, unlike the one above, which started
    // inside. The tool must be put back within the rectangle before the next event can count.
    tool.setPosition({3, 0, 0}); // outside: the drag does nothing
    c.DragObj();
    EXPECT_EQ(tool.position().x, 3);
    tool.setPosition({0, 0, 0});
    c.DragObj();
    EXPECT_EQ(k.recorded(2), 1);
    EXPECT_EQ(alphaOf(later), 1);
    k.f.release();
}
