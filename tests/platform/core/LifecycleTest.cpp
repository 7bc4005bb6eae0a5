/*
 * Checks which hooks scripts get, and in which order, while objects are created, switched on and
 * off, destroyed, spawned and re-parented, and that a fault ends just the call it happens in.
 * Probes write each hook as "label.hook" to a shared trace; the tests build a scene, run frames
 * and compare what take() returns. Taking the trace also empties it, so a take() whose result is
 * unused discards the calls of the setup. Tags, reference filling and float progress are checked
 * at the end.
 */
#include <gtest/gtest.h>

#include "Traced.h"

using namespace rt;
using namespace rt::test;

TEST_F(Traced, LoadRunsEveryCreateBeforeAnyBeginAndEarlyClassesFirst) {
    Probe& a = probe("a");
    probe("b", &a.object());
    auto early = f.object("early").with<EarlyProbe>();
    early->label = "early";
    // Two ways of being off: a disabled script on an active object still gets onCreate, but a
    // script on an inactive object gets nothing until the object is activated.
    Probe& off = probe("off");
    off.setEnabled(false);
    Probe& hidden = probe("hidden");
    hidden.object().setActive(false);
    f.run(1);
    EXPECT_EQ(take(), (Trace{"early.onCreate", "early.onActivated", "a.onCreate", "a.onActivated",
                             "b.onCreate", "b.onActivated", "off.onCreate", "early.onBegin", "a.onBegin",
                             "b.onBegin", "early.onFixedStep", "a.onFixedStep", "b.onFixedStep",
                             "early.onFrame", "a.onFrame", "b.onFrame"}));
    // An object inactive at load is created at its first activation, inside setActive.
    hidden.object().setActive(true);
    EXPECT_EQ(take(), (Trace{"hidden.onCreate", "hidden.onActivated"}));
    off.setEnabled(true);
    EXPECT_EQ(take(), (Trace{"off.onActivated"}));
    f.run(1);
    // Begins follow the tree and not the order of activation: hidden was activated first, but off
    // stands before it.
    EXPECT_EQ(trace[0], "off.onBegin");
    EXPECT_EQ(trace[1], "hidden.onBegin");
}

TEST_F(Traced, OnlyRealTransitionsFireAndDisabledScriptsGetNoHooks) {
    Probe& a = probe("a");
    Probe& child = probe("child", &a.object());
    f.run(1);
    take();
    a.object().setActive(true); // already active: nothing
    child.setEnabled(false);
    a.object().setActive(false); // the child was disabled: it hears nothing
    a.object().setActive(false);
    EXPECT_EQ(take(), (Trace{"child.onDeactivated", "a.onDeactivated"}));
    f.run(1);
    EXPECT_TRUE(take().empty());
    // Coming back brings onActivated and the frame hooks, but no second onCreate or onBegin.
    a.object().setActive(true);
    f.run(1);
    EXPECT_EQ(take(), (Trace{"a.onActivated", "a.onFixedStep", "a.onFrame"}));
}

TEST_F(Traced, SelfDestructionInCreateGetsNoBeginOrFrame) {
    Probe& a = probe("a");
    a.destroySelfOnCreate = true;
    // The Ref can still be asked after the object is gone; the plain reference a must not be used
    // after the run.
    Ref<SceneObject> obj = a.object();
    f.run(2);
    // Destroyed inside onCreate, the script does not even get onActivated.
    EXPECT_EQ(take(), (Trace{"a.onCreate"}));
    EXPECT_FALSE(obj);
}

TEST_F(Traced, DestroyedObjectStaysReadableUntilTheFrameEnds) {
    Probe& a = probe("a");
    f.run(1);
    Ref<SceneObject> obj = a.object();
    Ref<Probe> part = a;
    Runtime::current().destroy(a.object());
    // A destroyed object is no longer alive and can't be found by name at once, but the Ref still
    // converts to true and reads its fields until the frame ends.
    EXPECT_FALSE(obj.alive());
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->name, "a");
    EXPECT_EQ(f.runtime.findObject("a"), nullptr);
    f.run(1);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(part);
    f.expectFault("empty reference");
    auto user = f.object("user").with<Probe>();
    // The Ref has expired by now, so using it inside Fail faults. callMethod turns that into a log
    // line naming the object, class and method, and the test goes on.
    user->target = obj;
    f.runtime.callMethod(*user, "Fail");
    EXPECT_TRUE(f.logHas("fault: user Probe.Fail: empty reference"));
}

TEST_F(Traced, FaultsStopOnlyTheCallAndTheFrameGoesOn) {
    f.expectFault("boom");
    f.expectFault("empty reference");
    Probe& bad = probe("bad");
    bad.faultInFrame = true;
    probe("good");
    auto late = f.object("late").with<Probe>();
    late->label = "late";
    f.run(1);
    late->callLater("Fail", 0);
    late->startRoutineByName("FaultAfterWait");
    // Drops the first frame from the trace but not from the log. That is why bad has three faults,
    // one for each frame, while good.onFrame is counted twice.
    take();
    f.run(2);
    EXPECT_EQ(f.logCount("fault: bad Probe.onFrame: boom"), 3);
    EXPECT_EQ(f.logCount("fault: late Probe.Fail: empty reference"), 1);
    EXPECT_EQ(f.logCount("fault: late Probe.FaultAfterWait: empty reference"), 1);
    Trace t = take();
    EXPECT_EQ(std::count(t.begin(), t.end(), "good.onFrame"), 2);
    EXPECT_EQ(std::count(t.begin(), t.end(), "late.beforeFault"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "late.afterFault"), 0);
    // A routine that faults is removed from the scheduler and is not resumed again.
    EXPECT_EQ(f.runtime.scheduler().routineCount(), 0u);
}

TEST_F(Traced, MissingMethodsAndWrongArgumentsAreOneLineEach) {
    Probe& a = probe("a");
    f.run(1);
    f.runtime.callMethod(a, "Nope");
    f.runtime.callMethod(a, "Take", std::string("x"));
    f.runtime.callMethod(a, "Tick", 5); // an argument to a method without one is dropped
    f.runtime.sendToObject(a.object(), "Take", 3);
    EXPECT_EQ(f.logCount("no method \"Nope\" on a"), 1);
    EXPECT_EQ(f.logCount("method \"Take\" on a cannot take string"), 1);
    // Tick ran in spite of its extra argument, while the string for Take was refused before the
    // call.
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(trace.back(), "a.Take3");
}

TEST_F(Traced, SpawnCopiesTheTreeAndRepointsInnerReferences) {
    SceneObject& outside = f.object("outside");
    Probe& root = probe("tmpl");
    Probe& child = probe("kid", &root.object());
    // One reference points inside the copied tree and one outside it: the first must lead to the
    // copy's own child, the second must stay on the same object.
    root.target = child.object();
    child.target = outside;
    root.object().setLocalScale({2, 2, 1});
    root.object().setLocalEulerAngles({0, 0, 45});
    f.run(1);
    take();
    SceneObject& copy = f.runtime.spawn(root.object(), {5, 1, 0});
    // The copies are created and activated inside spawn, under the labels copied from the
    // originals; their onBegin waits for the next frame.
    EXPECT_EQ(take(), (Trace{"tmpl.onCreate", "tmpl.onActivated", "kid.onCreate", "kid.onActivated"}));
    auto* rootCopy = copy.getPart<Probe>();
    auto* kidCopy = copy.child(0).getPart<Probe>();
    EXPECT_EQ(rootCopy->target.get(), &copy.child(0));
    EXPECT_EQ(kidCopy->target.get(), &outside);
    EXPECT_EQ(copy.position(), Vec3(5, 1, 0));
    EXPECT_EQ(copy.localScale(), Vec3(2, 2, 1));
    // Without a rotation argument the copy gets none, so the template's 45 degrees are lost,
    // though its scale is kept.
    EXPECT_EQ(copy.eulerAngles(), Vec3(0, 0, 0));
    f.run(1);
    EXPECT_EQ(take()[0], "tmpl.onBegin");
}

TEST_F(Traced, AttachKeepsWorldPlacement) {
    SceneObject& parent = f.object("parent");
    parent.setPosition({1, 2, 0});
    parent.setLocalScale({2, 2, 1});
    parent.setLocalEulerAngles({0, 0, 90});
    SceneObject& o = f.object("o");
    o.setPosition({3, 2, 0});
    o.attachTo(&parent);
    EXPECT_NEAR(o.position().x, 3, 1e-5);
    EXPECT_NEAR(o.position().y, 2, 1e-5);
    // The offset from the parent is (2, 0). Undoing the parent's 90 degrees gives (0, -2), and
    // undoing its scale of 2 gives (0, -1).
    EXPECT_NEAR(o.localPosition().y, -1, 1e-5);
    EXPECT_NEAR(o.lossyScale().x, 1, 1e-6);
    EXPECT_NEAR(o.eulerAngles().z, 0, 1e-3);
    o.attachTo(nullptr);
    EXPECT_EQ(o.parent(), nullptr);
    EXPECT_NEAR(o.position().x, 3, 1e-5);
    // A detached object goes to the end of the scene's roots.
    EXPECT_EQ(f.runtime.activeScene().roots().back(), &o);
}

TEST_F(Traced, TagsComeFromTheRegistry) {
    f.tags({"mask"});
    f.expectFault("tag \"nope\" is not defined");
    auto a = f.object("a").with<Probe>();
    a->object().setTag("mask");
    EXPECT_EQ(f.runtime.findWithTag("mask"), &a->object());
    // An undefined tag gives no list at all, which differs from an empty list for a defined tag
    // nobody wears.
    EXPECT_FALSE(f.runtime.findAllWithTag("nope").has_value());
    EXPECT_EQ(f.runtime.findAllWithTag("mask")->size(), 1u);
    // The guard catches the fault from setTag, and the object keeps the tag it had.
    f.runtime.guard(*a, "test", [&] { a->object().setTag("nope"); });
    EXPECT_EQ(a->object().tag(), "mask");
}

TEST_F(Traced, FillRefsGivesEveryUnsetReferenceAFreshObject) {
    struct Holder : SceneScript {
        Ref<SceneObject> any;
        Ref<Probe> probe;
        Ref<SceneObject> kept;
        // fillRefs finds the references through these entries and names the new objects after
        // them. For a Ref to a part, the new object carries that part too.
        static void describe(Schema& s) {
            s.field("any", &Holder::any).field("probe", &Holder::probe).field("kept", &Holder::kept);
        }
    };
    SceneObject& mine = f.object("mine");
    auto h = f.object("h").with<Holder>();
    h->kept = mine;
    f.fillRefs(*h);
    ASSERT_TRUE(h->any);
    EXPECT_EQ(h->any->name, "any");
    ASSERT_TRUE(h->probe);
    EXPECT_EQ(h->probe->object().name, "probe");
    EXPECT_EQ(h->kept.get(), &mine);
}

TEST(Numbers, FloatProgressAnchors) {
    // Progress runs in 32-bit floats; these counts are what players see as steps to done.
    struct Case {
        float step;
        float done;
        bool byLerp;
        int count;
    };
    // Rounding decides some counts: 0.97 / 0.002 is 485, but the float sum is still just short
    // after 485 steps and needs 486, while 0.98 / 0.004 takes exactly 245. With doubles the counts
    // could differ.
    const Case cases[] = {{0.01f, 0.9f, true, 230},    {0.007f, 0.9f, true, 328},
                          {0.002f, 0.97f, false, 486}, {0.002f, 0.98f, false, 491},
                          {0.005f, 0.98f, false, 197}, {0.004f, 0.98f, false, 245},
                          {0.01f, 0.97f, false, 98}};
    for (const Case& c : cases) {
        float v = 0;
        int n = 0;
        // The cap ends the loop if a step becomes too small to move v.
        while (!(v >= c.done) && n < 10000) {
            v = c.byLerp ? lerp(v, 1.f, c.step) : v + c.step;
            ++n;
        }
        EXPECT_EQ(n, c.count) << c.step << " to " << c.done;
    }
}
