// The per-hook lists of scripts and the queue of scripts waiting for onBegin: they must follow
// every change of the scene as a walk over all scripts would.
#include <gtest/gtest.h>

#include <functional>

#include "Traced.h"

using namespace rt;
using namespace rt::test;

namespace {

// Runs what a test gives it in its hooks.
struct Actor : SceneScript {
    std::function<void()> inBegin, inFixedStep, inFrame;
    void onBegin() override { run(inBegin); }
    void onFixedStep() override { run(inFixedStep); }
    void onFrame() override { run(inFrame); }
    static void run(std::function<void()>& f) {
        // The slot is emptied before the call, so an action runs once, and it may put a new action
        // in the same slot without destroying the one that is running.
        if (f) std::exchange(f, {})();
    }
};

// A probe labelled from its construction, so its onCreate inside addPart is traced too.
struct LabelledProbe : Probe {
    // The label travels through a static because onCreate runs inside addPart, before the caller
    // gets the part back. Set it before each construction, as addProbe does.
    static inline std::string next;
    LabelledProbe() { label = next; }
};

// Overrides a single hook and is no Probe, but writes to the Probe trace, so its calls can be
// compared in order with theirs.
struct FixedOnly : SceneScript {
    std::string label;
    void onFixedStep() override {
        if (Probe::trace) Probe::trace->push_back(label + ".onFixedStep");
    }
};

struct HookLists : Traced {
    Probe& addProbe(SceneObject& o, const std::string& label) {
        LabelledProbe::next = label;
        return o.addPart<LabelledProbe>();
    }
};

} // namespace

TEST_F(HookLists, AClassWithOnlyAFixedStepGetsItInTreeOrderAndNothingElse) {
    probe("a");
    f.object("fixed").with<FixedOnly>()->label = "fixed";
    probe("b");
    // Two frames with one fixed step each: the creates and begins come once, the steps and frames
    // twice.
    f.run(2);
    EXPECT_EQ(take(),
              (Trace{"a.onCreate", "a.onActivated", "b.onCreate", "b.onActivated", "a.onBegin", "b.onBegin",
                     "a.onFixedStep", "fixed.onFixedStep", "b.onFixedStep", "a.onFrame", "b.onFrame",
                     "a.onFixedStep", "fixed.onFixedStep", "b.onFixedStep", "a.onFrame", "b.onFrame"}));
}

TEST_F(HookLists, ScriptsAddedBetweenFramesJoinThePhasesOfTheirClass) {
    Probe& a = probe("a");
    f.run(1);
    take();
    addProbe(a.object(), "late");
    f.object("fixed").with<FixedOnly>()->label = "fixed";
    // The scene is already running, so onCreate and onActivated come inside addPart, while onBegin
    // waits for the next frame. The late script sits on a's object and therefore runs right after
    // a, ahead of the object made after it.
    EXPECT_EQ(take(), (Trace{"late.onCreate", "late.onActivated"}));
    f.run(1);
    EXPECT_EQ(take(), (Trace{"late.onBegin", "a.onFixedStep", "late.onFixedStep", "fixed.onFixedStep",
                             "a.onFrame", "late.onFrame"}));
}

TEST_F(HookLists, ScriptsCreatedDuringAPhaseJoinFromTheNextFrame) {
    auto actor = f.object("actor").with<Actor>();
    probe("a");
    f.run(1);
    take();
    SceneObject* made = nullptr;
    // The actor stands before a, so its action runs first in the phase. The new script gets
    // neither the rest of this fixed step nor the frame phase that follows it.
    actor->inFixedStep = [&] { addProbe(f.runtime.createObject("inFixed"), "inFixed"); };
    actor->inFrame = [&] { made = &f.runtime.createObject("inFrame"); };
    f.run(1);
    EXPECT_EQ(take(), (Trace{"inFixed.onCreate", "inFixed.onActivated", "a.onFixedStep", "a.onFrame"}));
    // The object has existed since the last frame, yet the script added to it now still waits:
    // what counts is when the script was made, not its object.
    actor->inFrame = [&] { addProbe(*made, "inFrame"); };
    f.run(1);
    EXPECT_EQ(take(), (Trace{"inFixed.onBegin", "a.onFixedStep", "inFixed.onFixedStep", "inFrame.onCreate",
                             "inFrame.onActivated", "a.onFrame", "inFixed.onFrame"}));
    f.run(1);
    EXPECT_EQ(take(), (Trace{"inFrame.onBegin", "a.onFixedStep", "inFixed.onFixedStep", "inFrame.onFixedStep",
                             "a.onFrame", "inFixed.onFrame", "inFrame.onFrame"}));
}

TEST_F(HookLists, OnlyAScriptStillEnabledAtTheBeginPhaseBegins) {
    auto actor = f.object("actor").with<Actor>();
    Probe& b = probe("b");
    b.setEnabled(false);
    f.run(1);
    take();
    // Switching on and off calls both hooks at once, but the next begin phase finds the script
    // disabled and skips it. The second of the two frames is there to reach that phase.
    actor->inFrame = [&] {
        b.setEnabled(true);
        b.setEnabled(false);
    };
    f.run(2);
    EXPECT_EQ(take(), (Trace{"b.onActivated", "b.onDeactivated"}));
    // Enabled twice before the begin phase, the script still gets a single onBegin.
    actor->inFrame = [&] {
        b.setEnabled(true);
        b.setEnabled(false);
        b.setEnabled(true);
    };
    f.run(2);
    EXPECT_EQ(take(), (Trace{"b.onActivated", "b.onDeactivated", "b.onActivated", "b.onBegin",
                             "b.onFixedStep", "b.onFrame"}));
}

// A walk over all scripts reaches one enabled by an earlier script's onBegin in the same phase,
// one that stands earlier only in the next frame, and a new one only in the next frame.
TEST_F(HookLists, EnabledDuringTheBeginPhaseBeginsWhenTheWalkWouldReachIt) {
    Probe& early = probe("early");
    early.setEnabled(false);
    auto actor = f.object("actor").with<Actor>();
    Probe& later = probe("later");
    later.setEnabled(false);
    // start() creates and activates the scripts but leaves onBegin to the first frame, so the
    // actor's action can still be set below.
    f.start();
    take();
    actor->inBegin = [&] {
        early.setEnabled(true);
        later.setEnabled(true);
        addProbe(f.runtime.createObject("fresh"), "fresh");
    };
    f.run(1);
    // The walk has already passed early, so that one waits a frame; later is still ahead and gets
    // all its hooks in this one.
    EXPECT_EQ(take(), (Trace{"early.onActivated", "later.onActivated", "fresh.onCreate", "fresh.onActivated",
                             "later.onBegin", "later.onFixedStep", "later.onFrame"}));
    f.run(1);
    EXPECT_EQ(take(), (Trace{"early.onBegin", "fresh.onBegin", "early.onFixedStep", "later.onFixedStep",
                             "fresh.onFixedStep", "early.onFrame", "later.onFrame", "fresh.onFrame"}));
}

TEST_F(HookLists, AScriptDestroyedBeforeItsBeginIsDroppedFromTheQueue) {
    auto actor = f.object("actor").with<Actor>();
    f.run(1);
    // Made and destroyed within one frame phase, the script is gone before the next begin phase,
    // which the second frame runs.
    actor->inFrame = [&] {
        Probe& p = addProbe(f.runtime.createObject("brief"), "brief");
        f.runtime.destroy(p.object());
    };
    f.run(2);
    EXPECT_EQ(take(), (Trace{"brief.onCreate", "brief.onActivated", "brief.onDeactivated"}));
}

// Past the parts an object holds in itself, more go on the heap; removing some keeps the order.
TEST_F(HookLists, AnObjectOfManyPartsKeepsThemInOrderThroughRemoval) {
    SceneObject& o = f.runtime.createObject("many");
    std::vector<Probe*> parts;
    for (const char* label : {"p0", "p1", "p2", "p3", "p4", "p5"}) parts.push_back(&addProbe(o, label));
    f.run(1);
    take();
    // Takes one part from near the front and one from near the end, so the gaps have to close
    // without reordering the rest.
    o.removePart(*parts[1]);
    o.removePart(*parts[4]);
    f.run(1);
    EXPECT_EQ(take(), (Trace{"p1.onDeactivated", "p4.onDeactivated", "p0.onFixedStep", "p2.onFixedStep",
                             "p3.onFixedStep", "p5.onFixedStep", "p0.onFrame", "p2.onFrame", "p3.onFrame",
                             "p5.onFrame"}));
    std::vector<std::string> left;
    for (auto& p : o.parts()) left.push_back(static_cast<Probe&>(*p).label);
    EXPECT_EQ(left, (std::vector<std::string>{"p0", "p2", "p3", "p5"}));
    // The first part is still the same object: removing others did not move it to a new address.
    EXPECT_EQ(o.getPart<Probe>(), parts[0]);
}
