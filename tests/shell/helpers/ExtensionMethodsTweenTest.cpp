/*
 * Drives the tweening helpers of ExtensionMethods on a small scene and checks the tweened object
 * at the call, halfway, after one pass and a quarter pass later. A table of rows holds the
 * expectations; one loop builds a new Stage for each row, makes the call and compares position,
 * scale or z angle with values worked out through ease(). A Recorder on a separate target object
 * collects the callbacks, so the tests can tell what was called and in which frame. Two further
 * tests cover number tweens and the helper that stops the tweens and hides the object.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/tween/Tweens.h"
#include "shell/helpers/ExtensionMethods.h"
#include "support/SceneFixture.h"

using namespace rt;
using game::ExtensionMethods;

namespace {

// Records the callbacks that reach it, with their argument and frame.
struct Recorder : SceneScript {
    // note() appends to calls and frames together, so frames[i] is the frame in which calls[i]
    // arrived.
    std::vector<std::string> calls;
    // Filled by Value alone, which bypasses note(), so the updates of a number tween never mix
    // with the completions in calls.
    std::vector<float> values;
    std::vector<uint64_t> frames;
    void note(std::string what) {
        calls.push_back(std::move(what));
        frames.push_back(Runtime::current().frame());
    }
    void Done() { note("Done"); }
    void DoneInt(int v) { note("DoneInt " + std::to_string(v)); }
    void Value(float v) { values.push_back(v); }
    // The tests name their callbacks by string, so each name registered here must match the text
    // they pass, such as "DoneInt".
    static void describe(Schema& s) {
        s.method("Done", &Recorder::Done)
            .method("DoneInt", &Recorder::DoneInt)
            .method("Value", &Recorder::Value);
    }
};

// The object to tween, two markers with distinct world positions, z and rotations, and a
// callback target.
struct Stage {
    // Must stay the first member: the references below are initialised from it in declaration
    // order, and it is destroyed after them.
    test::SceneFixture f;
    SceneObject& obj = f.object("obj").at({-1, -1, 0}).object();
    SceneObject& from = f.object("from").at({1, 2, 5}).object();
    SceneObject& to = f.object("to").at({4, -2, 3}).object();
    SceneObject& target = f.object("target").object();
    Recorder& recorder = target.addPart<Recorder>();
    // The angles 10 and 70 and the scale 0.8 are repeated as literals in the table of the first
    // test; change both together.
    Stage() {
        from.setEulerAngles({0, 0, 10});
        to.setEulerAngles({0, 0, 70});
        obj.setLocalScale({0.8f, 0.8f, 0.8f});
        f.start();
    }
};

// Selects which property of the object a row compares.
enum class Prop { position, scale, angleZ };

Vec3 read(const SceneObject& o, Prop p) {
    switch (p) {
    case Prop::position:
        return o.position();
    case Prop::scale:
        return o.localScale();
    case Prop::angleZ:
        // The angle travels in x with zeros beside it, so the same Vec3 comparison and
        // interpolation serve all three properties.
        return {o.eulerAngles().z, 0, 0};
    }
    return {};
}

// Compares each component within 0.001; the text in when names the checkpoint that failed.
void expectNear(Vec3 actual, Vec3 expected, const char* when) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << when;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << when;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << when;
}

// One helper call with all that is expected of it. The loop reads the expectations from here, so a
// new overload needs a new row and no new code.
struct Row {
    const char* name;
    Prop prop;
    Vec3 start; // right after the call
    Vec3 end;
    float time;
    EaseCurve ease;
    LoopMode loop;
    // Whether the call itself switches on an object that was inactive before it.
    bool activates;
    std::string callback; // what the target hears at the end; empty for none
    std::function<void(Stage&)> call;
};

// Expected value at progress p of one pass. Linear from (1, 2, 5) to (4, -2, 3) gives (2.5, 0, 4)
// at p = 0.5. The result is not clamped, so a curve that overshoots, such as outBack, may pass the
// end value.
Vec3 along(const Row& r, float p) {
    return r.start + (r.end - r.start) * ease(r.ease, p);
}

} // namespace

// Runs each row through the same four checkpoints: at the call, halfway, after one pass and a
// quarter of a pass later. The last one tells a tween that stops from one that restarts or turns
// back.
TEST(ExtensionMethodsTweens, StartValuesEasesLoopsAndCallbacks) {
    using E = ExtensionMethods;
    // These repeat the positions and scale that Stage sets up; here is where the object stands
    // before any call, which the rows that return home expect as their end.
    const Vec3 here{-1, -1, 0}, from{1, 2, 5}, to{4, -2, 3}, s08{0.8f, 0.8f, 0.8f};
    const Vec3 s02{0.2f, 0.2f, 0.2f}, s15{1.5f, 1.5f, 1.5f};
    // The rows that pass the ease as the number 27 are checked against outBack.
    const EaseCurve lin = EaseCurve::linear, expo = EaseCurve::outExpo, back = EaseCurve::outBack,
                    inBack = EaseCurve::inBack, spring = EaseCurve::spring, cubic = EaseCurve::inCubic;
    const LoopMode none = LoopMode::none, loop = LoopMode::loop, ping = LoopMode::pingPong;
    const Prop pos = Prop::position, scl = Prop::scale, ang = Prop::angleZ;
    // clang-format off
    const std::vector<Row> rows = {
        // what, property, start value, end value, time, ease, loop, activates, completion heard; the call
        {"arrowhandAnim", pos, from, to, 0.6f, lin, loop, true, "",
         [](Stage& s) { E::arrowhandAnim(s.obj, s.from, s.to, 0.6f); }},
        {"moveTo markers", pos, from, to, 0.6f, lin, none, true, "",
         [](Stage& s) { E::moveTo(s.obj, s.from, s.to, 0.6f); }},
        {"moveTo markers, done", pos, from, to, 0.6f, lin, none, true, "Done",
         [](Stage& s) { E::moveTo(s.obj, s.from, s.to, 0.6f, s.target, "Done"); }},
        {"moveTo markers, done 7", pos, from, to, 0.6f, lin, none, true, "DoneInt 7",
         [](Stage& s) { E::moveTo(s.obj, s.from, s.to, 0.6f, s.target, "DoneInt", 7); }},
        {"moveTo position", pos, from, {2, 2, 2}, 0.6f, lin, none, false, "",
         [](Stage& s) { E::moveTo(s.obj, s.from, Vec3{2, 2, 2}, 0.6f); }},
        {"moveTo add: z goes to 0", pos, from, {2, -1, 0}, 0.6f, lin, none, false, "",
         [](Stage& s) { E::moveTo(s.obj, s.from, 1.f, -3.f, 0.6f); }},
        {"moveTo position, done", pos, from, {2, 2, 2}, 0.6f, lin, none, false, "Done",
         [](Stage& s) { E::moveTo(s.obj, s.from, Vec3{2, 2, 2}, 0.6f, s.target, "Done"); }},
        {"moveToLoop", pos, from, to, 0.6f, lin, ping, true, "",
         [](Stage& s) { E::moveToLoop(s.obj, s.from, s.to, 0.6f); }},
        {"moveToEffect", pos, from, to, 0.6f, back, none, true, "",
         [](Stage& s) { E::moveToEffect(s.obj, s.from, s.to, 27, 0.6f); }},
        {"moveToEffect, done", pos, from, to, 0.6f, cubic, none, true, "Done",
         [](Stage& s) { E::moveToEffect(s.obj, s.from, s.to, EaseCurve::inCubic, 0.6f, s.target, "Done"); }},
        {"moveToEffect, done 3", pos, from, to, 0.6f, back, none, true, "DoneInt 3",
         [](Stage& s) { E::moveToEffect(s.obj, s.from, s.to, 27, 0.6f, s.target, "DoneInt", 3); }},
        {"moveToEffectHome: ends where it was", pos, to, here, 0.6f, back, none, true, "DoneInt 2",
         [](Stage& s) { E::moveToEffectHome(s.obj, s.from, s.to, 27, 0.6f, s.target, "DoneInt", 2); }},
        {"moveFromEffect: ends where it was", pos, from, here, 0.6f, back, none, true, "",
         [](Stage& s) { E::moveFromEffect(s.obj, s.from, 27, 0.6f); }},
        {"moveFromEffect, done", pos, from, here, 0.6f, back, none, true, "Done",
         [](Stage& s) { E::moveFromEffect(s.obj, s.from, 27, 0.6f, s.target, "Done"); }},
        {"moveFromEffect, done 4", pos, from, here, 0.6f, back, none, true, "DoneInt 4",
         [](Stage& s) { E::moveFromEffect(s.obj, s.from, 27, 0.6f, s.target, "DoneInt", 4); }},
        {"resetObjPos", pos, here, {3, 3, 3}, 0.3f, lin, none, false, "",
         [](Stage& s) { E::resetObjPos(s.obj, Vec3{3, 3, 3}, false); }},
        {"resetObjPos xyz", pos, here, {3, 3, 3}, 0.3f, lin, none, false, "",
         [](Stage& s) { E::resetObjPos(s.obj, 3, 3, 3, true); }},
        {"RotateTo", ang, {10, 0, 0}, {70, 0, 0}, 0.6f, expo, none, false, "",
         [](Stage& s) { E::RotateTo(s.obj, s.from, s.to, 0.6f); }},
        {"RotateTo, done", ang, {10, 0, 0}, {70, 0, 0}, 0.6f, expo, none, false, "Done",
         [](Stage& s) { E::RotateTo(s.obj, s.from, s.to, 0.6f, s.target, "Done"); }},
        {"RotateTo, done 5", ang, {10, 0, 0}, {70, 0, 0}, 0.6f, expo, none, false, "DoneInt 5",
         [](Stage& s) { E::RotateTo(s.obj, s.from, s.to, 0.6f, s.target, "DoneInt", 5); }},
        {"RotateToZ", ang, {10, 0, 0}, {40, 0, 0}, 0.6f, expo, none, false, "",
         [](Stage& s) { E::RotateToZ(s.obj, s.from, 40, 0.6f); }},
        {"scaleTo", scl, s08, {2, 3, 1}, 0.6f, lin, none, false, "",
         [](Stage& s) { E::scaleTo(s.obj, 2, 3, 1, 0.6f); }},
        {"scaleTo, done", scl, s08, {2, 3, 1}, 0.6f, lin, none, false, "Done",
         [](Stage& s) { E::scaleTo(s.obj, 2, 3, 1, 0.6f, s.target, "Done"); }},
        {"scaleTo, done 6", scl, s08, {2, 3, 1}, 0.6f, lin, none, false, "DoneInt 6",
         [](Stage& s) { E::scaleTo(s.obj, 2, 3, 1, 0.6f, s.target, "DoneInt", 6); }},
        {"scaleToLoop", scl, s08, {2, 3, 1}, 0.6f, lin, ping, false, "",
         [](Stage& s) { E::scaleToLoop(s.obj, 2, 3, 1, 0.6f); }},
        {"popUp", scl, s02, s15, 0.6f, spring, none, true, "",
         [](Stage& s) { E::popUp(s.obj, 0.2f, 1.5f, 0.6f); }},
        {"popUp, done", scl, s02, s15, 0.6f, spring, none, true, "Done",
         [](Stage& s) { E::popUp(s.obj, 0.2f, 1.5f, 0.6f, s.target, "Done"); }},
        {"popUp, done 8", scl, s02, s15, 0.6f, spring, none, true, "DoneInt 8",
         [](Stage& s) { E::popUp(s.obj, 0.2f, 1.5f, 0.6f, s.target, "DoneInt", 8); }},
        {"DreamShow: back to its own size", scl, {0, 0, 0}, s08, 1, back, none, true, "",
         [](Stage& s) { E::DreamShow(s.obj); }},
        {"DreamHide", scl, s08, {0, 0, 0}, 1, inBack, none, true, "",
         [](Stage& s) { E::DreamHide(s.obj); }},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Stage s;
        // Begins inactive, so that the check after the call shows whether the helper activated the
        // object.
        s.obj.setActive(false);
        r.call(s);
        EXPECT_EQ(s.obj.activeSelf(), r.activates);
        s.obj.setActive(true); // the forms that do not activate still need an active object to run
        expectNear(read(s.obj, r.prop), r.start, "at the call");

        // Progress in whole frames, as the clock counts them.
        const int64_t dtNs = secondsToNs(s.f.dt), timeNs = secondsToNs(r.time);
        // Rounds up, since a pass ends in the first frame that reaches its full time: 100 ns in
        // steps of 30 ns takes 4 frames, not 3.
        const int frames = static_cast<int>((timeNs + dtNs - 1) / dtNs); // the frame that ends the pass
        // With 36 frames, mid is 18 and late is 45, nine frames into the next pass.
        const int mid = frames / 2, late = frames + frames / 4;
        // Uses the real elapsed time over the duration, so rounding in the frame count does not
        // shift the expected value. It exceeds 1 once k passes the end of the first pass.
        auto progress = [&](int k) { return static_cast<float>(static_cast<double>(k * dtNs) / timeNs); };
        s.f.run(mid);
        expectNear(read(s.obj, r.prop), along(r, progress(mid)), "halfway");
        // Brings the total to exactly frames, the frame in which the end value must be reached.
        s.f.run(frames - mid);
        expectNear(read(s.obj, r.prop), r.end, "after one pass");
        // Taken before running on, because the completion must carry this frame and not a later
        // one.
        const uint64_t endFrame = s.f.runtime.frame();
        s.f.run(late - frames);
        const float q = progress(late) - 1;
        // With q = 0.25, a finished tween rests at its end, a loop has started over and stands at
        // 0.25, and a ping-pong is on its way back at 0.75. For x from 1 to 4 that is 4, 1.75 and
        // 3.25.
        Vec3 expected = r.loop == LoopMode::none ? r.end : along(r, r.loop == LoopMode::loop ? q : 1 - q);
        expectNear(read(s.obj, r.prop), expected, "a quarter into the next pass");
        if (r.callback.empty()) {
            EXPECT_TRUE(s.recorder.calls.empty());
        } else {
            // Comparing whole vectors also proves that the callback came once only, even with the
            // extra quarter pass.
            EXPECT_EQ(s.recorder.calls, std::vector<std::string>{r.callback});
            EXPECT_EQ(s.recorder.frames, std::vector<uint64_t>{endFrame});
        }
        // Looping tweens stay attached; the others are done.
        EXPECT_EQ(countTweens(s.obj), r.loop == LoopMode::none ? 0 : 1);
    }
}

// A 0.1 second tween sends one value a frame, six in all, with no extra value for the start.
TEST(ExtensionMethodsTweens, ValueUpdateSendsEachValueThenCompletes) {
    Stage s;
    ExtensionMethods::ValueUpdate(s.obj, 2, 5, 0.1f, s.target, "Value", "Done");
    // Four frames more than the tween needs, so a value or completion sent after the end would
    // show up in the counts.
    s.f.run(10);
    ASSERT_EQ(s.recorder.values.size(), 6u);
    // The third of six values lies halfway: 2 + 3 * 0.5 = 3.5.
    EXPECT_NEAR(s.recorder.values[2], 3.5f, 1e-3f); // linear
    // Compared exactly: the last value must be the end itself, not a rounded approach to it.
    EXPECT_EQ(s.recorder.values.back(), 5.f);
    EXPECT_EQ(s.recorder.calls, std::vector<std::string>{"Done"});
    // The short form has no completion, and number tweens never replace one another.
    ExtensionMethods::ValueUpdate(s.obj, 0, 1, 0.1f, s.target, "Value");
    ExtensionMethods::ValueUpdate(s.obj, 0, 1, 0.1f, s.target, "Value");
    s.f.run(10);
    // Six values from the first tween plus six from each of the two that ran side by side.
    EXPECT_EQ(s.recorder.values.size(), 6u + 12u);
    // Still the one "Done" of the first call.
    EXPECT_EQ(s.recorder.calls.size(), 1u);
}

// Stops a looping move and a scale with a completion, both underway, and checks that neither
// leaves anything behind.
TEST(ExtensionMethodsTweens, HideHandStopsWithoutCallbacksAndHides) {
    Stage s;
    ExtensionMethods::arrowhandAnim(s.obj, s.from, s.to, 0.6f);
    ExtensionMethods::scaleTo(s.obj, 2, 2, 2, 0.1f, s.target, "Done");
    s.f.run(2);
    Vec3 at = s.obj.position();
    ExtensionMethods::HideHand(s.obj);
    // Far longer than the scale's 0.1 seconds, so its "Done" would have arrived by now had it
    // survived.
    s.f.run(20);
    EXPECT_FALSE(s.obj.activeSelf());
    EXPECT_EQ(countTweens(s.obj), 0);
    EXPECT_TRUE(s.recorder.calls.empty());
    // Switching the object back on shows that the move was removed and not merely paused while
    // hidden.
    s.obj.setActive(true);
    s.f.run(2);
    EXPECT_EQ(s.obj.position(), at);
}
