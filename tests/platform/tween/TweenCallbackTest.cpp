/*
 * Runs short tweens frame by frame and reads back the calls that the Catcher scripts recorded. A
 * request names its callbacks as strings, and the tests follow such a name to the scripts on the
 * target, through the conversion of its parameter, or into the log when no method fits. A frame is
 * a sixtieth of a second, so a 0.05 s tween ends on its third frame, which the run counts rely on.
 */
#include "TweenSupport.h"

using namespace rt;
using namespace rt::test;

using TweenCallbacks = TweenTest;

TEST_F(TweenCallbacks, SentByNameWithTheirParameters) {
    SceneObject& other = f.object("other").object();
    Catcher& listener = other.addPart<Catcher>();
    // A second script on the target: both get the call, in part order.
    Catcher& second = other.addPart<Catcher>();
    struct Case {
        TweenArgs params;
        std::string expected;
    };
    // Each parameter type has to reach a method that takes it. The last row shows only that
    // Number(float) accepts an int, since the recorded text leaves the value out.
    const Case cases[] = {
        {{{"oncomplete", "TookInt"}, {"oncompleteparams", 7}}, "TookInt 7"},
        {{{"oncomplete", "TookText"}, {"oncompleteparams", "hi"}}, "TookText hi"},
        {{{"oncomplete", "TookObject"}, {"oncompleteparams", obj}}, "TookObject obj"},
        {{{"oncomplete", "Number"}, {"oncompleteparams", 2}}, "Number"}, // an int for a float
    };
    for (const Case& c : cases) {
        listener.calls.clear();
        second.calls.clear();
        TweenArgs args = c.params;
        args.set("time", 0.05).set("oncompletetarget", other).set("onstart", "Started");
        // There is no scale key here; the tween still runs its time and sends its callbacks.
        tweenScale(obj, args);
        f.run(3);
        EXPECT_EQ(listener.calls, std::vector<std::string>{c.expected});
        EXPECT_EQ(second.calls, std::vector<std::string>{c.expected});
    }
    EXPECT_EQ(catcher.count("Started"), 4); // the default target is the tweened object
}

TEST_F(TweenCallbacks, OrderInAPassAndNumberUpdatesEndingOnTo) {
    tweenNumber(obj, {{"from", 2},
                      {"to", 4.5f},
                      {"time", 0.05},
                      {"easetype", EaseCurve::outBack},
                      {"onstart", "Started"},
                      {"onupdate", "Number"},
                      {"oncomplete", "Done"}});
    // outBack passes 4.5 on the way, yet the last update must carry exactly 4.5. Five frames for a
    // three-frame tween also show that nothing follows Done.
    f.run(5);
    EXPECT_EQ(catcher.calls, (std::vector<std::string>{"Started", "Number", "Number", "Number", "Done"}));
    EXPECT_EQ(catcher.values.back(), 4.5f);
    // The update of other kinds passes its parameter, or nothing.
    catcher.calls.clear();
    tweenMove(obj, {{"x", 1}, {"time", 0.05}, {"onupdate", "TookInt"}, {"onupdateparams", 3}});
    tweenMove(f.object("path").object(), {{"path", std::vector<Vec3>{{0, 0}, {1, 0}}},
                                          {"time", 0.05},
                                          {"onupdate", "TookInt"},
                                          {"onupdatetarget", obj}});
    f.run(1);
    // The path's update comes without an argument, which an int method cannot take.
    EXPECT_EQ(catcher.calls, std::vector<std::string>{"TookInt 3"});
    EXPECT_TRUE(f.logHas("method \"TookInt\" on obj cannot take nothing"));
}

TEST_F(TweenCallbacks, AMissingMethodIsOneLinePerCall) {
    tweenMove(obj, {{"x", 1}, {"time", 0.05}, {"oncomplete", "Nowhere"}});
    f.run(5);
    EXPECT_EQ(f.logCount("no method \"Nowhere\" on obj"), 1);
}

TEST_F(TweenCallbacks, ReachInactiveTargetsButNotDyingOnes) {
    SceneObject& listenerObject = f.object("listener").object();
    Catcher& listener = listenerObject.addPart<Catcher>();
    listener.setEnabled(false);
    listenerObject.setActive(false);
    tweenMove(obj, {{"x", 1}, {"time", 0.05}, {"oncomplete", "Done"}, {"oncompletetarget", listenerObject}});
    f.run(3);
    EXPECT_EQ(listener.count("Done"), 1);
    SceneObject& doomed = f.object("doomed").object();
    doomed.addPart<Catcher>();
    // This listener goes one frame into a three-frame move. The move must still finish at x = 2,
    // and the lost listener must not be reported as a missing method.
    tweenMove(obj, {{"x", 2}, {"time", 0.05}, {"oncomplete", "Done"}, {"oncompletetarget", doomed}});
    f.run(1);
    f.runtime.destroy(doomed);
    f.run(3);
    EXPECT_FALSE(f.logHas("no method"));
    EXPECT_EQ(obj.position().x, 2.f);
}

TEST_F(TweenCallbacks, CallbacksMayStopReplaceAndRequestAgain) {
    // Completion detaches first: requesting the same tween from its completion starts it again.
    const TweenArgs hop{{"x", 1}, {"time", 0.05}, {"oncomplete", "Done"}};
    int hops = 0;
    // note() records the call before it runs onCall, so calls.back() is the current one. If the
    // finished hop were still attached, the equal request would be dropped as a duplicate and hops
    // would stay at 1.
    catcher.onCall = [&] {
        if (catcher.calls.back() == "Done" && ++hops < 3) tweenMove(obj, hop);
    };
    tweenMove(obj, hop);
    f.run(20);
    EXPECT_EQ(hops, 3);
    // An update that replaces its own tween: the old one gets nothing more, the new one runs.
    catcher.calls.clear();
    catcher.onCall = [&] {
        if (catcher.calls.back() == "Updated")
            tweenMove(obj, {{"x", 7}, {"time", 0.05}, {"oncomplete", "Started"}});
    };
    tweenMove(obj, {{"x", 5}, {"time", 0.05}, {"onupdate", "Updated"}, {"oncomplete", "Done"}});
    // The old tween had two more updates and a Done due in these frames. Started serves as the
    // completion mark of the new tween.
    f.run(3);
    EXPECT_EQ(catcher.calls, (std::vector<std::string>{"Updated"}));
    catcher.onCall = nullptr;
    f.run(4);
    EXPECT_EQ(catcher.count("Started"), 1);
    EXPECT_EQ(catcher.count("Done"), 0);
    EXPECT_EQ(obj.position().x, 7.f);
}
