/*
 * Checks how tweens end without completing: when their object is destroyed, on stopTweens and on a
 * change of scene. Each test sets a tween that must survive beside those that must go. countTweens
 * looks at one object, while attachedCount covers the whole service.
 */
#include "TweenSupport.h"

#include "platform/scene/SceneLoader.h"

using namespace rt;
using namespace rt::test;

using TweenLifetime = TweenTest;

TEST_F(TweenLifetime, ADestroyedTargetEndsItsTweensSilently) {
    SceneObject& bystander = f.object("bystander").object();
    Catcher& listener = bystander.addPart<Catcher>();
    tweenMove(bystander, {{"x", 1}, {"time", 1}});
    const TweenArgs calls{{"time", 0.5},
                          {"onupdatetarget", bystander},
                          {"oncompletetarget", bystander},
                          {"onupdate", "Updated"},
                          {"oncomplete", "Done"}};
    tweenMove(obj, TweenArgs(calls).set("x", 1));
    tweenNumber(obj, TweenArgs(calls).set("to", 1));
    f.run(5);
    listener.calls.clear();
    f.runtime.destroy(obj);
    EXPECT_EQ(countTweens(obj), 0); // at once, before the object goes
    EXPECT_EQ(countTweens(bystander), 1);
    // The ended tweens had 25 frames left, so a survivor would send Done here. The bystander's
    // move takes 60 frames and is still running after 45.
    f.run(40);
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(service().attachedCount(), 1); // the bystander's move
}

TEST_F(TweenLifetime, StopEndsTheObjectsOwnTweensOnly) {
    SceneObject& child = f.object("child", &obj).object();
    tweenMove(obj, {{"x", 1}, {"time", 1}, {"delay", 2}, {"oncomplete", "Done"}});
    tweenScale(obj, {{"scale", 2}, {"time", 1}});
    pauseTweens(obj);
    tweenRotate(child, Vec3{0, 0, 45}, 1);
    EXPECT_EQ(countTweens(obj), 2); // delayed and paused count
    stopTweens(obj);
    EXPECT_EQ(countTweens(obj), 0);
    EXPECT_EQ(countTweens(child), 1);
    // The delay and the move together take 180 frames, so a tween that was not really stopped
    // would have called Done by now.
    f.run(200);
    EXPECT_EQ(catcher.calls.size(), 0u);
    EXPECT_EQ(obj.localScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenLifetime, ASceneChangeEndsTheTweensOfTheSceneLeft) {
    f.runtime.loader().addSceneText("next", R"({"objects": [{"name": "fresh"}]})");
    SceneObject& kept = f.object("kept").object();
    Catcher& keptCatcher = kept.addPart<Catcher>();
    f.runtime.keepAcrossScenes(kept);
    tweenMove(obj, {{"x", 1}, {"time", 0.5}, {"oncomplete", "Done"}});
    tweenMove(kept, {{"x", 1}, {"time", 0.5}, {"oncomplete", "Done"}});
    f.run(10);
    // The checks after this go through kept and its own catcher, not through obj, whose scene is
    // being left.
    f.runtime.openScene("next");
    f.run(1);
    ASSERT_EQ(f.runtime.activeSceneName(), "next");
    EXPECT_EQ(service().attachedCount(), 1);
    f.run(30);
    EXPECT_EQ(keptCatcher.count("Done"), 1);
    EXPECT_EQ(kept.position().x, 1.f);
}
