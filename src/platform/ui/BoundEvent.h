#pragma once
// A list of calls set in scene data (a button's click, a step's completion, a UI pointer
// entry): each names a target object, a part type on it, a method and at most one constant.
//
// Scene data writes it as an array of listeners:
//   [{"target": "Canvas/Next", "part": "level1", "method": "LoadNextScene", "arg": "level2"},
//    {"target": "#hub", "part": "SceneActivity", "method": "GotoActivity", "arg": {"object": "Canvas/Item"}}]
// "arg" is absent (no argument), a bool, an integer, a number, a string or {"object": path}; it
// must fit the method's parameter, and the part type and method must exist.
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Value.h"
#include "platform/reflect/FieldCodec.h"

namespace rt {

class SceneObject;

struct BoundListener {
    Ref<SceneObject> target;
    std::string partType;
    std::string method;
    Value arg;
    std::string targetPath; // as written, for log lines once the target is gone
};

class BoundEvent {
public:
    std::vector<BoundListener> listeners;

    // Calls every listener now, in order. A target that is gone, or lacks the part, is skipped
    // with a log line; a dying one is skipped silently.
    void invoke() const;
    int boundCount() const { return static_cast<int>(listeners.size()); }
    void add(SceneObject& target, std::string partType, std::string method, Value arg = {});
};

template <> struct FieldCodec<BoundEvent> {
    static constexpr bool holdsRefs = true;
    static void read(BoundEvent& v, const nlohmann::json& j, LoadContext& ctx);
    static void remap(BoundEvent& v, const RefRemap& m);
};

} // namespace rt
