#pragma once
// A grid's scroll hint: a linear number tween on the controller's own object whose updates call
// the named member, which sets its own scroll bar.
#include <string>

namespace rt {
class SceneObject;
}

namespace game {

void startScrollHint(rt::SceneObject& owner, float from, float to, float time, const std::string& onUpdate);

} // namespace game
