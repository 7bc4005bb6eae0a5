#pragma once
// A state machine of scene data on one layer (0): states are clips (length, loop, events),
// transitions wait for triggers, bools or the end of the state. It runs in phase 8 on game
// time, on an active object, while enabled; disabling freezes it. A trigger stays set until a
// transition that names it is taken.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/AnimClip.h"
#include "platform/anim/AnimTransition.h"
#include "platform/anim/Animated.h"
#include "platform/anim/ClipCursor.h"
#include "platform/core/ScenePart.h"

namespace rt {

class Schema;

class StateAnimator : public ScenePart, public Animated {
public:
    // Enters the state from its start. An unknown state or layer is a log line and changes
    // nothing; so is nothing on an inactive object.
    void play(const std::string& state, int layer = 0);
    // Before the first frame, the state it will start in.
    std::string currentStateName(int layer = 0) const;
    bool isInState(const std::string& state) const { return currentStateName() == state; }
    // Seconds into the current state.
    float stateTime() const;

    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    bool getBool(const std::string& name) const;
    void setTrigger(const std::string& name) { triggers_.insert(name); }
    void resetTrigger(const std::string& name) { triggers_.erase(name); }
    bool isTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }

    const std::vector<AnimClip>& states() const { return states_; }

    AnimateStage animateStage() const override { return AnimateStage::Clips; }
    void animate(const FrameTime& time) override;

    static void describe(Schema& s);

private:
    int findState(const std::string& name) const;
    int defaultStateIndex() const;
    void enter(int state, uint64_t frame);
    void advance(const FrameTime& time);
    const AnimTransition* readyTransition() const;

    std::vector<AnimClip> states_;
    std::string defaultState_;
    std::vector<AnimTransition> transitions_;
    int current_ = -1;
    bool warned_ = false;
    ClipCursor cursor_;
    std::map<std::string, bool> bools_;
    std::set<std::string> triggers_;
};

} // namespace rt
