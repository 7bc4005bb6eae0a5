#pragma once
// A part with hooks. The runtime calls them in the frame's phases (see Phase).
#include <string>

#include "platform/core/ScenePart.h"
#include "platform/core/Value.h"
#include "platform/sched/Routine.h"

namespace rt {

class SceneObject;

class SceneScript : public ScenePart {
public:
    SceneScript() = default;
    SceneScript(const SceneScript& other) : ScenePart(other) {}

    virtual void onCreate() {}
    virtual void onActivated() {}
    virtual void onDeactivated() {}
    virtual void onBegin() {}
    virtual void onFrame() {}
    virtual void onFixedStep() {}
    virtual void onOverlapBegin(SceneObject& /*other*/) {}
    virtual void onOverlapStay(SceneObject& /*other*/) {}
    virtual void onOverlapEnd(SceneObject& /*other*/) {}
    virtual void onContactStay(SceneObject& /*other*/) {}
    virtual void onPress() {}
    virtual void onDragMove() {}
    virtual void onRelease() {}
    virtual void onUiClick() {}

    // Timed calls of this script's methods by name, on game time.
    void callLater(const std::string& method, float seconds);
    void callRepeating(const std::string& method, float firstSeconds, float periodSeconds);
    void cancelCall(const std::string& method);
    void cancelCall();
    bool isCallPending(const std::string& method) const;

    // Routines owned by this script. The first step runs inside the start call.
    RoutineHandle startRoutine(Routine routine);
    RoutineHandle startRoutineByName(const std::string& name);
    void stopRoutine(RoutineHandle handle);
    void stopRoutineByName(const std::string& name);
    void stopAllRoutines();

    // Calls a method of this script by name (missing: one log line).
    void callByName(const std::string& method, const Value& arg = {});

    bool created() const { return created_; }
    bool begun() const { return begun_; }
    // Enabled, created and on an object active in the tree.
    bool live() const { return live_; }

private:
    friend class World;
    bool created_ = false;
    bool begun_ = false;
    bool live_ = false;
    void enabledChanged(bool on) override;
};

} // namespace rt
