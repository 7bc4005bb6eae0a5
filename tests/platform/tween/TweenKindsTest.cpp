/*
 * Checks what the kinds of request write to the object's transform and how their arguments are
 * read. Curve 21 is linear, so half the time must give half the distance, which the rotation and
 * path tests use to check the way taken as well as the end. Arguments that cannot be used are
 * checked through their log lines and the motion that still results.
 */
#include "TweenSupport.h"

using namespace rt;
using namespace rt::test;

using TweenKinds = TweenTest;

TEST_F(TweenKinds, FromKindsJumpAndComeBackExactly) {
    obj.setPosition({1.25f, -3, 0.5f});
    obj.setLocalScale({0.8f, 0.8f, 0.8f});
    tweenMoveFrom(obj, {{"y", 4}, {"time", 0.5}, {"easetype", EaseCurve::outBack}});
    tweenScaleFrom(obj, {{"scale", 0}, {"time", 0.5}, {"easetype", EaseCurve::spring}});
    EXPECT_EQ(obj.position(), (Vec3{1.25f, 4, 0.5f})); // at once, only the axis given
    EXPECT_EQ(obj.localScale(), (Vec3{0, 0, 0}));
    f.run(30);
    // Both curves overshoot on the way, and exact equality asks for the original pose itself, not
    // a sum that rounds close to it.
    EXPECT_EQ(obj.position(), (Vec3{1.25f, -3, 0.5f}));
    EXPECT_EQ(obj.localScale(), (Vec3{0.8f, 0.8f, 0.8f}));
    // An identical request while one is attached does not jump.
    tweenMoveFrom(obj, {{"x", 9}, {"time", 1}});
    f.run(10);
    const Vec3 now = obj.position();
    EXPECT_FALSE(tweenMoveFrom(obj, {{"x", 9}, {"time", 1}}));
    EXPECT_EQ(obj.position(), now);
}

TEST_F(TweenKinds, RotationsTakeTheShorterWayAndEndAsWritten) {
    struct Case {
        float from, to, halfway; // z degrees, linear
    };
    // halfway follows the signed shorter difference: 350 to 20 is +30, so the middle is 365, read
    // as 5. At exactly half a turn the angle goes down: 0 to 180 passes -90, read as 270.
    const Case cases[] = {{0, 40, 20}, {0, -40, 340}, {350, 20, 5}, {180, 0, 90}, {0, 180, 270}};
    for (const Case& c : cases) {
        obj.setEulerAngles({0, 0, c.from});
        tweenRotate(obj, {{"z", c.to}, {"time", 1}, {"easetype", 21}});
        f.run(30);
        EXPECT_NEAR(obj.eulerAngles().z, c.halfway, 1e-3f) << c.from << " to " << c.to;
        f.run(30);
        // Angles read back as positive degrees, so a goal of -40 shows as 320.
        EXPECT_NEAR(obj.eulerAngles().z, c.to < 0 ? c.to + 360 : c.to, 1e-3f) << c.from << " to " << c.to;
    }
}

TEST_F(TweenKinds, LocalAndWorldSpace) {
    auto& parent = f.object("parent").at({5, 0, 0}).object();
    parent.setLocalScale({2, 2, 1});
    obj.setParent(&parent, false);
    tweenMove(obj, {{"position", Vec3{1, 1, 0}}, {"islocal", true}, {"time", 0}});
    tweenRotate(obj, {{"rotation", Vec3{0, 0, 30}}, {"isLocal", true}, {"time", 0}});
    // Scale is always local.
    tweenScale(obj, {{"scale", Vec3{3, 1, 1}}, {"islocal", false}, {"time", 0}});
    f.run(1);
    EXPECT_EQ(obj.localPosition(), (Vec3{1, 1, 0}));
    // The parent's position plus its scale times the local position: 5 + 2 * 1 = 7 and 0 + 2 * 1 =
    // 2.
    EXPECT_EQ(obj.position(), (Vec3{7, 2, 0}));
    EXPECT_NEAR(obj.localEulerAngles().z, 30, 1e-4f);
    EXPECT_EQ(obj.localScale(), (Vec3{3, 1, 1}));
}

TEST_F(TweenKinds, PathMoveRunsAtItsSpeedThroughEveryPoint) {
    SceneObject& a = f.object("a").at({0, 0, 0}).object();
    SceneObject& b = f.object("b").at({3, 0, 0}).object();
    SceneObject& c = f.object("c").at({3, 4, 0}).object();
    EXPECT_EQ(tweenTime(obj), 0.f);
    // The legs are 3 and 4 long, so speed 7 gives 1 s. After half of it the object has covered
    // 3.5: the whole first leg and 0.5 of the second.
    tweenMove(obj, {{"path", std::vector<Ref<SceneObject>>{a, b, c}},
                    {"speed", 7},
                    {"easetype", 21},
                    {"oncomplete", "Done"}});
    c.setPosition({100, 100, 0}); // the points were taken at the request
    EXPECT_FLOAT_EQ(tweenTime(obj), 1.f);
    f.run(30);
    expectNear(obj.position(), {3, 0.5f, 0});
    EXPECT_EQ(framesUntil("Done"), 30);
    EXPECT_EQ(obj.position(), (Vec3{3, 4, 0}));
    EXPECT_EQ(tweenTime(obj), 0.f);
    // A path needs a point; a speed that is not positive leaves the time.
    EXPECT_FALSE(tweenMove(obj, {{"path", std::vector<Vec3>{}}}));
    EXPECT_TRUE(f.logHas("tweenMove on obj: empty path; ignored"));
    tweenMove(obj, {{"path", std::vector<Vec3>{{0, 0}, {1, 0}}}, {"speed", 0}, {"time", 2}});
    EXPECT_TRUE(f.logHas("tweenMove on obj: speed 0 is not positive; using the time"));
    EXPECT_FLOAT_EQ(tweenTime(obj), 2.f);
}

TEST_F(TweenKinds, KeysIgnoreCaseAndBadValuesAreLoggedAndIgnored) {
    // Bad keys and values are stored like the others; they are judged only when tweenMove reads
    // them.
    TweenArgs args{{"TIME", 5}, {"EaseType", 99}, {"wobble", 1}, {"x", "far"}, {"y", 2}, {"delay", -1}};
    args.set("time", 0.5); // the same key: the last write wins
    EXPECT_EQ(args.entries().size(), 6u);
    tweenMove(obj, args);
    EXPECT_TRUE(f.logHas("tweenMove on obj: unknown key \"wobble\" ignored"));
    EXPECT_TRUE(f.logHas("tweenMove on obj: key \"x\" cannot take string; ignored"));
    EXPECT_TRUE(f.logHas("tweenMove on obj: unknown ease 99; using linear"));
    EXPECT_TRUE(f.logHas("tweenMove on obj: delay -1 is not a duration; using 0"));
    // These 15 frames are half of 0.5 s, so y is halfway to 2. A time of 5 would leave it far
    // below 1.
    f.run(15);
    EXPECT_NEAR(obj.position().y, 1, 1e-4f); // linear, 0.5 s, no delay
    EXPECT_EQ(obj.position().x, 0.f);
}
