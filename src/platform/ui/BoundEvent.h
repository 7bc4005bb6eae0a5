#pragma once
// A list of calls set in scene data (a button's click, a step's completion, a UI pointer
// entry, a control's value change): each names a target object, a part type on it, a method
// and at most one constant.
//
// Scene data writes it as an array of listeners:
//   [{"target": "Canvas/Next", "part": "level1", "method": "LoadNextScene", "arg": "level2"},
//    {"target": "#hub", "part": "SceneActivity", "method": "GotoActivity", "arg": {"object": "Canvas/Item"}},
//    {"target": "#hub", "part": "level1", "method": "adLoad"},
//    {"target": "Canvas/Panel", "part": "SceneObject", "method": "setActive", "arg": true}]
// "arg" is absent (no argument), a bool, an integer, a number, a string or {"object": path}; it
// must fit the method's parameter, and the part type and method must exist. A method name that
// the class only has as a routine starts that routine on the target's part (no "arg"). The part
// "SceneObject" stands for the object itself and takes only "setActive".
//
// An event that carries a value (a slider's or a toggle's change) hands it to a listener whose
// method takes a value of that kind and that gives no "arg" of its own.
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Value.h"
#include "platform/reflect/FieldCodec.h"
#include "platform/reflect/Schema.h"

namespace rt {

class SceneObject;

struct BoundListener {
    enum class Kind { Method, Routine, SetActive };
    Ref<SceneObject> target;
    std::string partType;
    std::string method;
    Value arg;
    std::string targetPath; // as written, for log lines once the target is gone
    Kind kind = Kind::Method;
    bool takesEventValue = false; // no "arg": the event's value is the argument
};

class BoundEvent {
public:
    BoundEvent() = default;
    // An event whose invoke passes a value of this kind (Float, Bool) to listeners without "arg".
    explicit BoundEvent(ParamKind carries) : carries_(carries) {}

    std::vector<BoundListener> listeners;

    // Calls every listener now, in order. A target that is gone, or lacks the part, is skipped
    // with a log line; a dying one is skipped silently.
    void invoke() const { invoke(Value{}); }
    void invoke(const Value& eventValue) const;
    int boundCount() const { return static_cast<int>(listeners.size()); }
    void add(SceneObject& target, std::string partType, std::string method, Value arg = {});
    ParamKind carries() const { return carries_; }

private:
    ParamKind carries_ = ParamKind::None;
};

template <> struct FieldCodec<BoundEvent> {
    static constexpr bool holdsRefs = true;
    static void read(BoundEvent& v, const nlohmann::json& j, LoadContext& ctx);
    static void remap(BoundEvent& v, const RefRemap& m);
};

} // namespace rt
