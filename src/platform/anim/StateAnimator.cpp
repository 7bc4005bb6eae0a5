/*
 * Runs one current state as a clip on a shared cursor and moves between states by conditions. Each
 * animate() call first enters the default state if there is none, then advances the clip and fires
 * its events, and only then looks for a transition, so a trigger or bool set by an event counts in
 * the same frame. play() enters a state directly, without asking the transitions.
 */
#include "platform/anim/StateAnimator.h"

#include "platform/core/World.h"
#include "platform/reflect/Schema.h"

namespace rt {

int StateAnimator::findState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int StateAnimator::defaultStateIndex() const {
    // With no default named the first state is used. A named default that is not found gives -1,
    // which animate() logs once.
    if (defaultState_.empty()) return states_.empty() ? -1 : 0;
    return findState(defaultState_);
}

std::string StateAnimator::currentStateName(int layer) const {
    if (layer != 0) return "";
    int state = current_ >= 0 ? current_ : defaultStateIndex();
    return state >= 0 ? states_[static_cast<size_t>(state)].name : "";
}

float StateAnimator::stateTime() const {
    return static_cast<float>(nsToSeconds(cursor_.timeNs()));
}

bool StateAnimator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void StateAnimator::play(const std::string& state, int layer) {
    if (layer != 0) {
        logLine("StateAnimator on " + object().path() + ": no layer " + toText(layer));
        return;
    }
    if (!object().activeInTree()) return;
    int index = findState(state);
    if (index < 0) {
        logLine("StateAnimator on " + object().path() + ": no state \"" + state + "\"");
        return;
    }
    enter(index, World::current().frame());
}

// Restarts the cursor even when the state is already current, so its time and events begin again.
void StateAnimator::enter(int state, uint64_t frame) {
    current_ = state;
    cursor_.start(frame);
}

// Needs a current state, since current_ indexes states_ directly.
void StateAnimator::advance(const FrameTime& time) {
    cursor_.advance(states_[static_cast<size_t>(current_)], time,
                    [this](const AnimEvent& e) { sendAnimEvent(object(), e); });
}

const AnimTransition* StateAnimator::readyTransition() const {
    const std::string& here = states_[static_cast<size_t>(current_)].name;
    for (const AnimTransition& t : transitions_) {
        // An empty "from" matches every state but the target itself. Without that exception a
        // transition to "run" whose conditions stay true would restart "run" in every frame.
        if (t.from.empty() ? t.to == here : t.from != here) continue;
        if (t.exitAtEnd && !cursor_.reachedEnd()) continue;
        bool ready = true;
        // A bool that was never set reads as false, so a condition that wants false holds from the
        // beginning.
        for (const auto& [name, value] : t.bools) ready = ready && getBool(name) == value;
        for (const auto& name : t.triggers) ready = ready && isTriggerSet(name);
        // The first match in list order wins, so the order of the scene data is the priority.
        if (ready) return &t;
    }
    return nullptr;
}

void StateAnimator::animate(const FrameTime& time) {
    if (!enabled()) return;
    if (current_ < 0) {
        int start = defaultStateIndex();
        if (start < 0) {
            if (!defaultState_.empty() && !warned_)
                logLine("StateAnimator on " + object().path() + ": no state \"" + defaultState_ + "\"");
            warned_ = true;
            return;
        }
        // Transitions to states that do not exist could never be taken.
        std::erase_if(transitions_, [this](const AnimTransition& t) {
            bool bad = findState(t.to) < 0 || (!t.from.empty() && findState(t.from) < 0);
            if (bad)
                logLine("StateAnimator on " + object().path() + ": transition " + t.from + " -> " + t.to +
                        " names a state that does not exist");
            return bad;
        });
        enter(start, time.frame);
    }
    advance(time);
    // An event may have stopped the object; at most one transition a frame.
    if (!enabled() || !object().activeInTree()) return;
    if (const AnimTransition* t = readyTransition()) {
        // Only the triggers this transition names are used up. They go before the new state's
        // events fire, so a trigger set by one of those events is kept.
        for (const auto& name : t->triggers) triggers_.erase(name);
        enter(findState(t->to), time.frame);
        // The new state has had no time yet, so this fires just its events at 0, in the frame of
        // the transition.
        advance(time);
    }
}

void StateAnimator::describe(Schema& s) {
    s.field("states", &StateAnimator::states_)
        .field("defaultState", &StateAnimator::defaultState_)
        .field("transitions", &StateAnimator::transitions_);
}

} // namespace rt
