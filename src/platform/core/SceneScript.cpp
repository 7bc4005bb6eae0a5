/*
 * Passes a script's timed calls, routines and calls by name on to the current World and its
 * scheduler, with the script itself as their owner. No state is kept here, and those methods need
 * a World to exist, since World::current throws without one. A change of the enabled flag goes to
 * World::refreshLive, which decides whether a hook is due.
 */
#include "platform/core/SceneScript.h"

#include "platform/core/World.h"
#include "platform/reflect/Schema.h"
#include "platform/sched/Scheduler.h"

namespace rt {

const char* hookName(Hook hook) {
    // Indexed by the value of Hook, so both lists must keep the same order: Hook::press is 6 and
    // gives "onPress".
    static constexpr const char* names[] = {
        "onFrame",       "onFixedStep", "onOverlapBegin", "onOverlapStay", "onOverlapEnd",
        "onContactStay", "onPress",     "onDragMove",     "onRelease",     "onUiClick"};
    return names[static_cast<size_t>(hook)];
}

void SceneScript::enabledChanged(bool) {
    // The flag may change while no World exists, and then there is no live state to refresh.
    if (World::exists()) World::current().refreshLive(*this);
}

void SceneScript::callLater(const std::string& method, float seconds) {
    // Refused without a log line, so a hook that runs while the script is being destroyed cannot
    // queue a call on it.
    if (dying()) return;
    World::current().scheduler().callLater(*this, method, secondsToNs(seconds));
}

void SceneScript::callRepeating(const std::string& method, float firstSeconds, float periodSeconds) {
    if (dying()) return;
    World::current().scheduler().callRepeating(*this, method, secondsToNs(firstSeconds),
                                               secondsToNs(periodSeconds));
}

void SceneScript::cancelCall(const std::string& method) {
    World::current().scheduler().cancelCalls(*this, &method);
}

void SceneScript::cancelCall() {
    World::current().scheduler().cancelCalls(*this, nullptr);
}

bool SceneScript::isCallPending(const std::string& method) const {
    return World::current().scheduler().callPending(*this, method);
}

RoutineHandle SceneScript::startRoutine(Routine routine) {
    return World::current().scheduler().start(*this, std::move(routine), {});
}

RoutineHandle SceneScript::startRoutineByName(const std::string& name) {
    const RoutineInfo* r = info().schema.findRoutine(name);
    if (!r) {
        logLine("no routine \"" + name + "\" on " + object().path());
        return {};
    }
    // Unlike startRoutine, this hands the name over too, the same key that stopRoutineByName later
    // passes to the scheduler.
    return World::current().scheduler().start(*this, r->start(*this), name);
}

void SceneScript::stopRoutine(RoutineHandle handle) {
    World::current().scheduler().stop(handle);
}

void SceneScript::stopRoutineByName(const std::string& name) {
    World::current().scheduler().stopByName(*this, name);
}

void SceneScript::stopAllRoutines() {
    World::current().scheduler().stopAll(*this);
}

void SceneScript::callByName(const std::string& method, const Value& arg) {
    World::current().callMethod(*this, method, arg);
}

} // namespace rt
