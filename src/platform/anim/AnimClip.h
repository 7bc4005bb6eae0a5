#pragma once
// A named clip of scene data: its length, whether it loops, and the events it calls by name
// at their times. Headless, a clip moves nothing; its time and events are what count.
//   {"name": "coin", "length": 0.5, "loop": false,
//    "events": [{"time": 0.25, "method": "PlaySound", "arg": 3}]}
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Value.h"
#include "platform/reflect/FieldCodec.h"

namespace rt {

struct AnimEvent {
    float time = 0;
    std::string method;
    Value arg; // none, or a bool, int, float or string constant
};

struct AnimClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimEvent> events; // by time
};

// Calls the event's method on every script of the object that has it.
void sendAnimEvent(SceneObject& object, const AnimEvent& event);

template <> struct FieldCodec<AnimClip> {
    static constexpr bool holdsRefs = false;
    static void read(AnimClip& v, const nlohmann::json& j, LoadContext& ctx);
};

} // namespace rt
