/*
 * Runs a panel's state machine from scene data and checks which transitions fire in which frame.
 * Triggers and bools set by the test are looked at when a frame runs, while exitAtEnd moves on
 * once the state's length has passed. The Listener on the same object notes the events of the
 * states with their frame, which ties a state change to its moment.
 */
#include <gtest/gtest.h>

#include "Listener.h"
#include "platform/anim/StateAnimator.h"
#include "platform/scene/SceneLoader.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using Got = std::vector<std::string>;

namespace {

// The table covers each kind of condition: a trigger, the end of a state, a bool, and "*" for any
// source state. Idle is the default, so the machine is in it before the first frame.
struct States : ::testing::Test {
    SceneFixture f;
    StateAnimator* anim = nullptr;
    Listener* listener = nullptr;
    States() {
        EXPECT_TRUE(loadScene(f, R"({"objects": [{"name": "panel", "parts": [{"type": "StateAnimator",
          "defaultState": "Idle",
          "states": [
            {"name": "In", "length": 0.5, "events": [{"time": 0, "method": "Say", "arg": "in"}]},
            {"name": "Idle", "length": 1, "loop": true},
            {"name": "Shown", "length": 1, "loop": true},
            {"name": "Out", "length": 0.5, "events": [{"time": 0.5, "method": "Say", "arg": "out"}]}
          ],
          "transitions": [
            {"from": "Idle", "to": "In", "triggers": ["In"]},
            {"from": "In", "to": "Shown", "exitAtEnd": true},
            {"from": "*", "to": "Out", "triggers": ["Out"]},
            {"from": "Out", "to": "Idle", "exitAtEnd": true},
            {"from": "Shown", "to": "Idle", "bools": {"GameOverBack": true}}
          ]}]}]})"));
        SceneObject* panel = f.runtime.findObject("panel");
        anim = panel->getPart<StateAnimator>();
        listener = &panel->addPart<Listener>();
    }
};

} // namespace

TEST_F(States, TriggersAreConsumedByTheTransitionsTheyFire) {
    EXPECT_EQ(anim->currentStateName(), "Idle");
    f.run(1);
    anim->setTrigger("In");
    f.run(1);
    EXPECT_EQ(anim->currentStateName(), "In");
    // Firing the transition clears the trigger. The event at time 0 of the new state comes in the
    // same frame, frame 2.
    EXPECT_FALSE(anim->isTriggerSet("In"));
    EXPECT_EQ(listener->got, (Got{"in@2"}));
    // "In" runs out after 0.5 s and moves on by itself.
    f.run(29);
    EXPECT_EQ(anim->currentStateName(), "In");
    f.run(1);
    EXPECT_EQ(anim->currentStateName(), "Shown");
    // No transition from Shown takes "In": it waits, set.
    anim->setTrigger("In");
    f.run(5);
    EXPECT_TRUE(anim->isTriggerSet("In"));
    // Shown leaves on this bool for Idle. There the "In" trigger still waiting from before is
    // taken one frame later, without being set again.
    anim->setBool("GameOverBack", true);
    f.run(1);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    anim->setBool("GameOverBack", false);
    f.run(1);
    EXPECT_EQ(anim->currentStateName(), "In");
    // From any state.
    anim->setTrigger("Out");
    // The first frame takes "Out" and the next 30 play its 0.5 s. In the last one the event at the
    // end fires and exitAtEnd moves on to Idle, both in that frame.
    f.run(31);
    EXPECT_EQ(listener->got.back(), "out@" + std::to_string(f.runtime.frame()));
    EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(States, PlayStartsAStateFromItsStartAndDisablingFreezes) {
    anim->play("Shown");
    f.run(20);
    // Playing the state that is already current starts it over instead of being ignored.
    anim->play("Shown");
    EXPECT_EQ(anim->stateTime(), 0.f);
    // While disabled the state's time stands still and no transition is taken, but the trigger is
    // kept and fires in the first frame after enabling.
    anim->setEnabled(false);
    anim->setTrigger("Out");
    f.run(20);
    EXPECT_EQ(anim->currentStateName(), "Shown");
    EXPECT_EQ(anim->stateTime(), 0.f);
    anim->setEnabled(true);
    f.run(1);
    EXPECT_EQ(anim->currentStateName(), "Out");

    // An unknown state and an unknown layer are logged and leave the current state alone, even
    // though "Idle" itself exists.
    anim->play("Gone");
    anim->play("Idle", 1);
    EXPECT_TRUE(f.logHas("StateAnimator on panel: no state \"Gone\""));
    EXPECT_TRUE(f.logHas("StateAnimator on panel: no layer 1"));
    EXPECT_EQ(anim->currentStateName(), "Out");
}

// A transition with no triggers, no bools and no exitAtEnd is refused when the scene loads, and
// the message names its target.
TEST(StateData, ATransitionNeedsACondition) {
    SceneFixture f;
    EXPECT_FALSE(loadScene(f, R"({"objects": [{"name": "o", "parts": [{"type": "StateAnimator",
        "states": [{"name": "A", "length": 1}], "transitions": [{"from": "A", "to": "A"}]}]}]})"));
    EXPECT_TRUE(f.logHas("the transition to \"A\" has no condition"));
}
