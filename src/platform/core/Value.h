#pragma once
// The argument of a call by name: nothing, or one bool, int, float, string, object or vector.
#include <string>
#include <variant>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rt {

class SceneObject;

using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>, Vec3>;

const char* valueKindName(const Value& v);

} // namespace rt
