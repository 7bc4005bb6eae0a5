#pragma once
// Turns a request into a tween: reads its keys, fills the defaults and logs what it cannot use.
#include <optional>

#include "platform/tween/Tween.h"

namespace rt {

// Empty (with a log line) when the request cannot run at all.
std::optional<Tween> buildTween(TweenOp op, SceneObject& target, const TweenArgs& args);

} // namespace rt
