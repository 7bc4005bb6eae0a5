#include "platform/core/SceneScript.h"

#include "platform/core/Runtime.h"
#include "platform/reflect/Schema.h"
#include "platform/sched/Scheduler.h"

namespace rt {

void SceneScript::enabledChanged(bool) {
    if (Runtime::exists()) Runtime::current().refreshLive(*this);
}

void SceneScript::callLater(const std::string& method, float seconds) {
    if (dying()) return;
    Runtime::current().scheduler().callLater(*this, method, secondsToNs(seconds));
}

void SceneScript::callRepeating(const std::string& method, float firstSeconds, float periodSeconds) {
    if (dying()) return;
    Runtime::current().scheduler().callRepeating(*this, method, secondsToNs(firstSeconds),
                                                 secondsToNs(periodSeconds));
}

void SceneScript::cancelCall(const std::string& method) {
    Runtime::current().scheduler().cancelCalls(*this, &method);
}

void SceneScript::cancelCall() {
    Runtime::current().scheduler().cancelCalls(*this, nullptr);
}

bool SceneScript::isCallPending(const std::string& method) const {
    return Runtime::current().scheduler().callPending(*this, method);
}

RoutineHandle SceneScript::startRoutine(Routine routine) {
    return Runtime::current().scheduler().start(*this, std::move(routine), {});
}

RoutineHandle SceneScript::startRoutineByName(const std::string& name) {
    const RoutineInfo* r = info().schema.findRoutine(name);
    if (!r) {
        logLine("no routine \"" + name + "\" on " + object().path());
        return {};
    }
    return Runtime::current().scheduler().start(*this, r->start(*this), name);
}

void SceneScript::stopRoutine(RoutineHandle handle) {
    Runtime::current().scheduler().stop(handle);
}

void SceneScript::stopRoutineByName(const std::string& name) {
    Runtime::current().scheduler().stopByName(*this, name);
}

void SceneScript::stopAllRoutines() {
    Runtime::current().scheduler().stopAll(*this);
}

void SceneScript::callByName(const std::string& method, const Value& arg) {
    Runtime::current().callMethod(*this, method, arg);
}

} // namespace rt
