/*
 * Exercises small behaviours that turn pointer input into events or drawn lines, fit the camera to
 * the screen, or handle effects and bound steps. Input runs through the fixture as press, drag and
 * release, in that order, and the outcome is read from the scene: from a probe that records the
 * calls events make, from the points of a line, or from the log. Most tests run one frame after
 * wiring so that the behaviours have started before they are used.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Registry.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/draw/LineTrail.h"
#include "platform/draw/ViewCamera.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Schema.h"
#include "platform/scene/SceneLoader.h"
#include "platform/screen/ScreenService.h"
#include "shell/behaviours/AutoResolution.h"
#include "shell/behaviours/DrawLine.h"
#include "shell/behaviours/FlowerParticle.h"
#include "shell/behaviours/ObjAnimControl.h"
#include "shell/behaviours/SortingLayerOrder.h"
#include "shell/behaviours/SwipeControl.h"
#include "shell/sound/SoundsManagerr.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;

namespace {

// Records the bound calls it gets.
struct CallProbe : SceneScript {
    // Names are appended in the order of the calls, so the string shows both which methods ran and
    // how often.
    std::string calls;
    void Up() { calls += "up "; }
    void Down() { calls += "down "; }
    void Left() { calls += "left "; }
    void Right() { calls += "right "; }
    // Events find a method by its name, so each method has to be listed here to be bindable.
    static void describe(Schema& s) {
        s.method("Up", &CallProbe::Up)
            .method("Down", &CallProbe::Down)
            .method("Left", &CallProbe::Left)
            .method("Right", &CallProbe::Right);
    }
};

// The class is registered before the object is made, as the events below refer to it by the name
// "CallProbe".
CallProbe& probe(SceneFixture& f) {
    Registry::instance().add<CallProbe>("CallProbe");
    return *f.object("probe").with<CallProbe>();
}

// A press here falls on the world origin, as the first points of a drawn line show.
constexpr Vec2 kCentre{640, 360};
// Screen pixels per world unit with the fixture's camera (size 5 over 720 px).
constexpr float kPixelsPerUnit = 72;

} // namespace

TEST(SwipeControl, FiresTheDirectionWithinThirtyDegreesOfAnAxisWhenItsFlagIsSet) {
    struct Case {
        const char* what;
        Vec2 move;
        bool up, down, left, right;
        const char* fired;
    };
    // Only the direction counts, not the length. {60, 190.8} leans about 17 degrees from straight
    // up and still counts as up, while {100, 100} is at 45 degrees and belongs to no axis. A
    // cleared flag silences its direction and does not pass the swipe on to a neighbour. A tap has
    // no direction at all.
    const Case cases[] = {
        {"straight up", {0, 200}, true, true, true, true, "up "},
        {"up, drifting right", {60, 190.8f}, true, false, false, false, "up "},
        {"up, drifting right, Up cleared", {60, 190.8f}, false, true, true, true, ""},
        {"down", {0, -150}, true, true, true, true, "down "},
        {"left", {-300, 20}, true, true, true, true, "left "},
        {"right", {300, -20}, true, true, true, true, "right "},
        {"right, Right cleared", {300, -20}, true, true, true, false, ""},
        {"diagonal", {100, 100}, true, true, true, true, ""},
        {"a tap", {0, 0}, true, true, true, true, ""},
    };
    for (const Case& c : cases) {
        SceneFixture f;
        CallProbe& calls = probe(f);
        SwipeControl& swipe = *f.object("swipe").with<SwipeControl>();
        swipe.Up = c.up;
        swipe.Down = c.down;
        swipe.Left = c.left;
        swipe.Right = c.right;
        for (auto [event, method] : {std::pair{&swipe.SwipeUp, "Up"},
                                     {&swipe.SwipeDown, "Down"},
                                     {&swipe.SwipeLeft, "Left"},
                                     {&swipe.SwipeRight, "Right"}})
            event->add(calls.object(), "CallProbe", method);
        f.run(1);
        f.press(kCentre);
        // The move is split into three steps, yet one swipe makes one call.
        f.drag(kCentre + c.move, 3);
        f.release();
        EXPECT_EQ(calls.calls, c.fired) << c.what;
    }
}

TEST(SwipeControl, AnEventWithoutListenersOrDetectionOffFiresNothing) {
    SceneFixture f;
    SwipeControl& swipe = *f.object("swipe").with<SwipeControl>();
    swipe.Up = true;
    f.press(kCentre);
    f.drag(kCentre + Vec2{0, 200});
    f.release(); // no listener: nothing to call
    // The direction is worked out even without a listener, and it is stored with length 1: 200
    // pixels up become {0, 1}.
    EXPECT_EQ(swipe.currentSwipe, (Vec2{0, 1}));
    swipe.isDetecting = false;
    f.press(kCentre);
    f.drag(kCentre + Vec2{200, 0});
    f.release();
    // With detection on, the second swipe would have left {1, 0}; the old value shows that it was
    // ignored.
    EXPECT_EQ(swipe.currentSwipe, (Vec2{0, 1}));
}

namespace {

// The object "line" is an inactive template that DrawLine copies for each stroke. Leaving out its
// trail or the sound holder gives the two incomplete setups. All references are set before the
// first frame runs.
struct Drawing {
    SceneFixture f;
    SceneObject& line = f.object("line").object();
    DrawLine& draw = *f.object("draw").with<DrawLine>();
    SoundSource* rub = nullptr;
    explicit Drawing(bool withTrail = true, bool withSounds = true) {
        line.setActive(false);
        if (withTrail) line.addPart<LineTrail>().setPointCount(2);
        draw.LinePrefabe = &line;
        if (withSounds) {
            SoundsManagerr& sounds = *f.object("sounds").with<SoundsManagerr>();
            rub = &*f.object("rub").with<SoundSource>();
            rub->setClip(makeSoundClip("rub", 5));
            sounds.rubSound = rub;
        }
        f.run(1);
    }
    // Copies carry the template's name and stand at the root of the scene, so the template itself
    // has to be left out by its address.
    std::vector<SceneObject*> lines() {
        std::vector<SceneObject*> out;
        for (SceneObject* o : f.runtime.activeScene().roots())
            if (o->name == "line" && o != &line) out.push_back(o);
        return out;
    }
};

} // namespace

TEST(DrawLine, EachStrokeLeavesALineThatGrowsPastATenthOfAUnit) {
    Drawing d;
    d.f.press(kCentre);
    ASSERT_EQ(d.lines().size(), 1u);
    // Refers to the first stroke's line for the whole test, so the last check can show that a
    // second stroke does not add to it.
    LineTrail& trail = d.lines()[0]->requirePart<LineTrail>();
    // A new line begins with both of its points at the press.
    EXPECT_EQ(trail.points(), (std::vector<Vec3>{{0, 0, 0}, {0, 0, 0}}));
    d.f.run(5); // held still
    // 0.05 units are 3.6 pixels, below the tenth of a unit a new point needs, so neither a point
    // nor the sound comes.
    d.f.drag(kCentre + Vec2{0.05f * kPixelsPerUnit, 0});
    EXPECT_EQ(trail.pointCount(), 2);
    EXPECT_FALSE(d.rub->isSounding());
    // Now 0.2 units from the last point, so a third point is added and the sound begins.
    d.f.drag(kCentre + Vec2{0.2f * kPixelsPerUnit, 0});
    ASSERT_EQ(trail.pointCount(), 3);
    EXPECT_NEAR(trail.point(2).x, 0.2f, 1e-4f);
    EXPECT_EQ(trail.point(2).z, 0.f);
    EXPECT_TRUE(d.rub->isSounding());
    d.f.drag(kCentre + Vec2{0.2f * kPixelsPerUnit, 0.5f * kPixelsPerUnit});
    EXPECT_EQ(trail.pointCount(), 4);
    // The sound is started once, and stops at the release.
    EXPECT_EQ(d.rub->calls(), (std::vector<std::string>{"play rub"}));
    d.f.release();
    EXPECT_FALSE(d.rub->isSounding());

    d.f.press(kCentre + Vec2{100, 100});
    d.f.release();
    EXPECT_EQ(d.lines().size(), 2u);
    EXPECT_EQ(trail.pointCount(), 4);
}

TEST(DrawLine, ATemplateWithoutATrailDrawsNothingAndNoSoundHolderDrawsSilently) {
    {
        Drawing bad(false);
        bad.f.press(kCentre);
        bad.f.drag(kCentre + Vec2{50, 0});
        bad.f.release();
        EXPECT_TRUE(bad.lines().empty());
        EXPECT_EQ(bad.f.logCount("no LineTrail of two points"), 1);
        // The release stops the sound even though no stroke was begun.
        EXPECT_EQ(bad.rub->calls(), std::vector<std::string>{"stop"});
    }

    Drawing silent(true, false);
    silent.f.press(kCentre);
    silent.f.drag(kCentre + Vec2{50, 0}, 3);
    silent.f.release();
    ASSERT_EQ(silent.lines().size(), 1u);
    // 50 pixels in three steps are about 16.7 pixels or 0.23 units each. Every step passes the
    // tenth of a unit, so three points join the first two.
    EXPECT_EQ(silent.lines()[0]->requirePart<LineTrail>().pointCount(), 5);
    // The missing holder is reported once, not for every point drawn.
    EXPECT_EQ(silent.f.logCount("no SoundsManagerr in this scene"), 1);
}

TEST(AutoResolution, TallScreensGetTheWiderView) {
    struct Case {
        int width, height;
        float ratio, size;
    };
    // ratio is height divided by width with the fraction dropped: 2400 / 1080 = 2.22 gives 2, 1920
    // / 1080 = 1.78 gives 1 and 1080 / 1920 = 0.56 gives 0. Here only the ratio of 2 gets the
    // larger size.
    const Case cases[] = {{1080, 2400, 2, 7.6f}, {1080, 1920, 1, 6.4f}, {1920, 1080, 0, 6.4f}};
    for (const Case& c : cases) {
        SceneFixture f;
        f.runtime.service<ScreenService>().setSize(c.width, c.height);
        ObjectBuilder camera = f.object("camera");
        ViewCamera& view = *camera.with<ViewCamera>();
        AutoResolution& fit = *camera.with<AutoResolution>();
        f.run(1);
        EXPECT_EQ(fit.ratio, c.ratio) << c.width << "x" << c.height;
        EXPECT_EQ(view.orthographicSize(), c.size) << c.width << "x" << c.height;
    }
}

TEST(SortingLayerOrder, MovesItsEffectToTheParticleLayer) {
    SceneFixture f;
    ObjectBuilder o = f.object("sparkle");
    EffectEmitter& effect = *o.with<EffectEmitter>();
    o.with<SortingLayerOrder>();
    f.run(1);
    EXPECT_EQ(effect.sortingLayer(), "Particle");
}

TEST(FlowerParticle, TheFirstSetOfTheRunOutlivesLaterScenesAndTheirSets) {
    SceneFixture f;
    registerGameClasses();
    // Both scenes use the same text, so the second one brings its own set that competes with the
    // first. FlowerP names its effects by their path from the root object.
    const char* scene = R"({"tags": ["Respawn"], "objects": [
        {"name": "Flowers", "tag": "Respawn", "parts": [{"type": "FlowerParticle", "FlowerP": ["Flowers/a", "Flowers/b"]}],
         "children": [{"name": "a", "parts": [{"type": "EffectEmitter"}]}, {"name": "b", "parts": [{"type": "EffectEmitter"}]}]}]})";
    f.runtime.loader().addSceneText("one", scene);
    f.runtime.loader().addSceneText("two", scene);
    ASSERT_TRUE(f.runtime.loadSceneNow("one"));
    f.run(1);
    std::vector<FlowerParticle*> sets = f.runtime.findAllOfType<FlowerParticle>();
    ASSERT_EQ(sets.size(), 1u);
    FlowerParticle* first = sets[0];
    // Being persistent is what carries the first set over the change of scene.
    EXPECT_TRUE(f.runtime.isPersistent(first->object()));
    for (const auto& effect : first->FlowerP) EXPECT_FALSE(effect->object().activeSelf());

    f.runtime.openScene("two");
    f.run(2);
    // Comparing the address shows that the survivor is the first set and that the one from the
    // second scene is gone.
    EXPECT_EQ(f.runtime.findAllOfType<FlowerParticle>(), (std::vector<FlowerParticle*>{first}));
    // The effects were switched off at the start. Playing switches them on, which also shows that
    // the set's references outlived the first scene.
    first->PlayFlowerParticle();
    for (const auto& effect : first->FlowerP) {
        EXPECT_TRUE(effect->object().activeSelf());
        EXPECT_TRUE(effect->isPlaying());
    }
}

TEST(ObjAnimControl, TheNextStepIsTheFirstBoundEventAndNoneIsOneLine) {
    SceneFixture f;
    CallProbe& calls = probe(f);
    ObjAnimControl& anim = *f.object("anim").with<ObjAnimControl>();
    f.run(1);
    // NextStep is still empty here, which is logged instead of failing.
    anim.GotoNextStep();
    EXPECT_EQ(f.logCount("no next step to go to"), 1);
    anim.NextStep.resize(2);
    anim.NextStep[0].add(calls.object(), "CallProbe", "Up");
    // Both events are bound, so running the whole list would have given "up down ".
    anim.NextStep[1].add(calls.object(), "CallProbe", "Down");
    anim.GotoNextStep();
    EXPECT_EQ(calls.calls, "up ");
}
