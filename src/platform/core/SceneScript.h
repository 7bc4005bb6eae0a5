#pragma once
// A part with hooks. The runtime calls them in the frame's phases (see Phase).
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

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
    bool beginQueued_ = false;
    // Place in the world's hook order of build orderBuild_ (see World::hookOrder).
    uint32_t orderBuild_ = 0;
    uint32_t orderIndex_ = 0;
    void enabledChanged(bool on) override;
};

// The hooks a phase or a delivery walks; a class that does not override one is never called for it.
enum class Hook : uint8_t {
    frame,
    fixedStep,
    overlapBegin,
    overlapStay,
    overlapEnd,
    contactStay,
    press,
    dragMove,
    release,
    uiClick,
};
using HookSet = uint16_t;
constexpr HookSet hookBit(Hook h) {
    return static_cast<HookSet>(1u << static_cast<unsigned>(h));
}

const char* hookName(Hook h);
// A hook's name for a fault line, looked up only when one is written.
struct HookName {
    Hook hook;
    operator std::string_view() const { return hookName(hook); }
};

// Which hooks T overrides: a member pointer to an override has T's (or a base's) class type.
template <class T> constexpr HookSet hooksOf() {
    using Plain = void (SceneScript::*)();
    using WithOther = void (SceneScript::*)(SceneObject&);
    HookSet set = 0;
    auto add = [&set](Hook h, bool overridden) {
        if (overridden) set |= hookBit(h);
    };
    add(Hook::frame, !std::is_same_v<decltype(&T::onFrame), Plain>);
    add(Hook::fixedStep, !std::is_same_v<decltype(&T::onFixedStep), Plain>);
    add(Hook::overlapBegin, !std::is_same_v<decltype(&T::onOverlapBegin), WithOther>);
    add(Hook::overlapStay, !std::is_same_v<decltype(&T::onOverlapStay), WithOther>);
    add(Hook::overlapEnd, !std::is_same_v<decltype(&T::onOverlapEnd), WithOther>);
    add(Hook::contactStay, !std::is_same_v<decltype(&T::onContactStay), WithOther>);
    add(Hook::press, !std::is_same_v<decltype(&T::onPress), Plain>);
    add(Hook::dragMove, !std::is_same_v<decltype(&T::onDragMove), Plain>);
    add(Hook::release, !std::is_same_v<decltype(&T::onRelease), Plain>);
    add(Hook::uiClick, !std::is_same_v<decltype(&T::onUiClick), Plain>);
    return set;
}

} // namespace rt
