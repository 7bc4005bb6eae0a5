/*
 * Checks which hit areas report begin, stay, end and contact hooks, to whom and in what order, and
 * how bodies fall under gravity. Tests place labelled probes in a scene, run frames and compare
 * the hook calls collected in one shared trace, so the order across objects is checked as well.
 * Several tests change the scene from inside a hook or between frames to pin down when such a
 * change takes effect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"
#include "platform/physics/PhysicsBody2D.h"
#include "support/HookProbe.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using Trace = std::vector<std::string>;

namespace {
// Kept apart from the gtest fixture so that the table tests can make a fresh scene for every case.
struct OverlapScene {
    SceneFixture f;
    HookTrace trace;

    // An object with a circle of radius 0.5 and a probe; a body makes it report.
    HookProbe& area(const std::string& name, Vec3 at, bool body = false, SceneObject* parent = nullptr) {
        auto o = f.object(name, parent).at(at);
        o->addPart<HitCircle>();
        // Without gravity the object stays exactly where the test puts it.
        if (body) o->addPart<PhysicsBody2D>().setGravityScale(0);
        auto& probe = o->addPart<HookProbe>();
        probe.label = name;
        return probe;
    }
    Trace step() {
        f.run(1);
        // Taking the trace also empties it, so each step shows only its own calls.
        return trace.take();
    }
};

struct Overlaps : ::testing::Test, OverlapScene {};
} // namespace

TEST_F(Overlaps, ScriptedPathGivesBeginStayEnd) {
    HookProbe& tool = area("tool", {-3, 0}, true);
    area("spot", {0, 0});
    EXPECT_EQ(step(), Trace{});
    // A new pair gets begin and stay in the same step: begin goes to both sides before stay goes
    // to either.
    Trace begin{"tool.begin:spot", "spot.begin:tool", "tool.stay:spot", "spot.stay:tool"};
    Trace stay{"tool.stay:spot", "spot.stay:tool"};
    Trace end{"tool.end:spot", "spot.end:tool"};
    // Two circles of radius 0.5 overlap while their centres are less than 1 apart, so x = -0.8, 0
    // and 0.8 touch the spot and 3 does not. The jump from 5 to 0.2 begins anew.
    struct Leg {
        float x;
        Trace expected;
    } path[] = {{-0.8f, begin}, {0, stay}, {0.8f, stay}, {3, end}, {5, {}}, {0.2f, begin}};
    for (const Leg& leg : path) {
        tool.object().setPosition({leg.x, 0, 0});
        EXPECT_EQ(step(), leg.expected) << "at x " << leg.x;
    }
}

TEST_F(Overlaps, DisablingAnAreaInDispatchKeepsTheStepsEvents) {
    HookProbe& spot = area("spot", {0, 0});
    // Each tip is 0.6 from the spot and overlaps it, but the tips are 1.2 apart and do not meet
    // each other.
    HookProbe& tipA = area("tipA", {0.6f, 0}, true);
    HookProbe& tipB = area("tipB", {-0.6f, 0}, true);
    // Each tip reveals the spot and switches its area off, as a spot that counts once.
    int reveals = 0;
    for (HookProbe* tip : {&tipA, &tipB})
        tip->onHook = [&](const std::string& hook) {
            if (hook != "begin:spot") return;
            ++reveals;
            spot.object().getPart<HitCircle>()->setEnabled(false);
        };
    Trace first = step();
    // The step's pairs are settled before the hooks run, so tipB still gets its begin although
    // tipA's hook has already switched the spot off.
    EXPECT_EQ(reveals, 2);
    EXPECT_EQ(first, (Trace{"spot.begin:tipA", "tipA.begin:spot", "spot.stay:tipA", "tipA.stay:spot",
                            "spot.begin:tipB", "tipB.begin:spot", "spot.stay:tipB", "tipB.stay:spot"}));
    // The disabled area leaves its pairs in the next step, and both sides still hear the end.
    EXPECT_EQ(step(), (Trace{"spot.end:tipA", "tipA.end:spot", "spot.end:tipB", "tipB.end:spot"}));
    EXPECT_EQ(step(), Trace{});
    // Switched on again (here between frames), it begins anew.
    spot.object().getPart<HitCircle>()->setEnabled(true);
    // Two pairs with begin and stay for two sides each make 8 calls.
    EXPECT_EQ(step().size(), 8u);
}

TEST_F(Overlaps, ReceiversAreCheckedAtDelivery) {
    HookProbe& tool = area("tool", {0, 0}, true);
    HookProbe& spot = area("spot", {0.2f, 0});
    tool.onHook = [&](const std::string& hook) {
        // Disables the spot's script, not its area. The spot misses its own begin in this very
        // step, while the pair lives on and the tool goes on hearing stay.
        if (hook == "begin:spot") spot.setEnabled(false);
    };
    EXPECT_EQ(step(), (Trace{"tool.begin:spot", "tool.stay:spot"}));
    EXPECT_EQ(step(), (Trace{"tool.stay:spot"}));
}

// A pair reports when at least one side has an enabled body and the two do not share the same one.
// The body may sit on the area's own object or on a parent, and the nearest one counts.
TEST(Overlap, PairsNeedABodyThatIsNotShared) {
    struct Case {
        const char* what;
        std::function<void(OverlapScene&)> build;
        bool reports;
    } cases[] = {
        {"no body",
         [](OverlapScene& t) {
             t.area("a", {0, 0}), t.area("b", {0.2f, 0});
         },
         false},
        {"a body on one side's parent",
         [](OverlapScene& t) {
             SceneObject& holder = t.f.object("holder");
             holder.addPart<PhysicsBody2D>();
             t.area("a", {0, 0}, false, &holder), t.area("b", {0.2f, 0});
         },
         true},
        {"two areas under the same body",
         [](OverlapScene& t) {
             SceneObject& holder = t.f.object("holder");
             holder.addPart<PhysicsBody2D>().setGravityScale(0);
             t.area("a", {0, 0}, false, &holder), t.area("b", {0.2f, 0}, false, &holder);
         },
         false},
        {"a child's own body beats the shared one",
         [](OverlapScene& t) {
             SceneObject& holder = t.f.object("holder");
             holder.addPart<PhysicsBody2D>().setGravityScale(0);
             t.area("a", {0, 0}, true, &holder), t.area("b", {0.2f, 0}, false, &holder);
         },
         true},
        {"a disabled body counts for nothing",
         [](OverlapScene& t) {
             t.area("a", {0, 0}, true).object().getPart<PhysicsBody2D>()->setEnabled(false);
             t.area("b", {0.2f, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        OverlapScene t;
        c.build(t);
        EXPECT_EQ(t.step().empty(), !c.reports) << c.what;
    }
}

// A side hears the end only if its object is still active and it still has its area. A disabled
// area still counts for this; a removed one does not.
TEST(Overlap, EndReachesTheSidesThatCanHearIt) {
    struct Case {
        const char* what;
        std::function<void(SceneObject& tool)> change;
        Trace expected;
    } cases[] = {
        {"body removed",
         [](SceneObject& tool) { tool.removePart(*tool.getPart<PhysicsBody2D>()); },
         {"tool.end:spot", "spot.end:tool"}},
        {"area disabled",
         [](SceneObject& tool) { tool.getPart<HitCircle>()->setEnabled(false); },
         {"tool.end:spot", "spot.end:tool"}},
        {"tool deactivated", [](SceneObject& tool) { tool.setActive(false); }, {"spot.end:tool"}},
        {"tool destroyed", [](SceneObject& tool) { Runtime::current().destroy(tool); }, {"spot.end:tool"}},
        {"area removed",
         [](SceneObject& tool) { tool.removePart(*tool.getPart<HitCircle>()); },
         {"spot.end:tool"}},
    };
    for (const Case& c : cases) {
        OverlapScene t;
        HookProbe& tool = t.area("tool", {0, 0}, true);
        t.area("spot", {0.2f, 0});
        t.step();
        c.change(tool.object());
        EXPECT_EQ(t.step(), c.expected) << c.what;
        // The end comes once: the step after it is silent.
        EXPECT_EQ(t.step(), Trace{}) << c.what;
    }
}

TEST_F(Overlaps, PairsGoInCreationOrderWhateverTheTree) {
    HookProbe& second = area("second", {0, 0});
    HookProbe& tool = area("tool", {0.3f, 0}, true);
    area("first", {0.6f, 0});
    // The tree puts the tool first; pairs still follow the areas' creation.
    tool.object().setAsFirstSibling();
    second.object().setAsLastSibling();
    EXPECT_EQ(step(), (Trace{"second.begin:tool", "tool.begin:second", "second.stay:tool", "tool.stay:second",
                             "tool.begin:first", "first.begin:tool", "tool.stay:first", "first.stay:tool"}));
}

TEST_F(Overlaps, SolidAreasTouchAsContactsAfterTheOverlaps) {
    auto solid = [&](const std::string& name, Vec3 at, bool body) {
        HookProbe& p = area(name, at, body);
        // Two solid areas give contact calls; a solid one and a trigger still give begin and stay.
        p.object().getPart<HitCircle>()->setTrigger(false);
    };
    solid("wall", {0, 0}, true);
    solid("stone", {0.3f, 0}, false);
    area("drop", {-0.3f, 0});
    // The stone is older than the drop, yet its contact comes last, because contacts follow all
    // overlaps of the step. A contact has no begin and repeats the same call each step.
    EXPECT_EQ(step(), (Trace{"wall.begin:drop", "drop.begin:wall", "wall.stay:drop", "drop.stay:wall",
                             "wall.contact:stone", "stone.contact:wall"}));
    EXPECT_EQ(step(),
              (Trace{"wall.stay:drop", "drop.stay:wall", "wall.contact:stone", "stone.contact:wall"}));
}

TEST_F(Overlaps, ACopySpawnedInAStepBeginsOnceItsScriptsHaveBegun) {
    f.dt = 2.0 / 60; // two fixed steps per frame
    area("spot", {0, 0});
    HookProbe& maker = area("maker", {5, 0}, true);
    area("rock", {5.2f, 0});
    bool spawned = false;
    maker.onHook = [&](const std::string& hook) {
        // The second fixed step of the frame calls this hook with stay:rock again, and the flag
        // keeps it from making another copy.
        if (hook != "stay:rock" || spawned) return;
        spawned = true;
        SceneObject& copy = f.runtime.spawn(maker.object(), {0.2f, 0, 0});
        copy.name = copy.getPart<HookProbe>()->label = "copy";
    };
    f.run(1);
    Trace t = trace.take();
    // The copy appears on top of the spot in the first fixed step, but the second one must not
    // report it yet.
    EXPECT_EQ(std::count(t.begin(), t.end(), "copy.stay:spot"), 0);
    f.run(1);
    t = trace.take();
    // The spot is the oldest area, so its pair with the copy leads the next frame, and it hears
    // the begin before the copy does.
    EXPECT_EQ(t[0], "spot.begin:copy");
    EXPECT_EQ(t[1], "copy.begin:spot");
}

TEST(Bodies, SimulatedBodiesFallWithTheirGravityScale) {
    struct Case {
        bool simulated;
        float gravityScale;
        // Velocity is updated before position, so after 3 steps of 1/60 s the speeds 1, 2 and 3
        // times 9.81/60 have each moved the ball: 9.81 * 6 / 3600 = 0.01635 down.
        float expectedY;
    } cases[] = {{true, 1, -9.81f * (1 + 2 + 3) / 3600},
                 {true, 2, -2 * 9.81f * 6 / 3600},
                 {true, 0, 0},
                 {false, 1, 0}};
    for (const Case& c : cases) {
        SceneFixture g;
        auto& body = g.object("ball").with<PhysicsBody2D>().part();
        body.setSimulated(c.simulated);
        body.setGravityScale(c.gravityScale);
        g.run(3);
        EXPECT_NEAR(body.object().position().y, c.expectedY, 1e-6) << c.gravityScale << " " << c.simulated;
        EXPECT_NEAR(body.velocity().y, c.simulated ? -9.81f * c.gravityScale * 3 / 60 : 0, 1e-5);
    }
}

// A position that is NaN or infinite must neither overlap nor upset the search for other pairs.
TEST_F(Overlaps, AnAreaAtNoNumberMeetsNothing) {
    HookProbe& lost = area("lost", {std::nanf(""), 0}, true);
    area("spot", {0, 0});
    area("far", {std::numeric_limits<float>::infinity(), 0}, true);
    EXPECT_EQ(step(), Trace{});
    lost.object().setPosition({0.2f, 0, 0});
    // Back at a real position, the same area meets the spot as a new pair: begin and stay for two
    // sides make 4 calls.
    EXPECT_EQ(step().size(), 4u);
}
