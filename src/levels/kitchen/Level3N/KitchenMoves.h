#pragma once
// The kitchen's moves: tweenMove to a local position, linear, no loop, 0.5 s unless told.
#include "levels/common/LevelTweens.h"

namespace game {

inline void slide(rt::SceneObject& object, rt::Vec3 to, float time = 0.5f,
                  rt::EaseCurve ease = rt::EaseCurve::linear) {
    moveLocal(object, to, time, ease);
}

// The bounce that the kitchen's bowls and jugs land with.
inline void bounce(rt::SceneObject& object, rt::Vec3 to) {
    moveLocal(object, to, 0.5f, rt::EaseCurve::outBounce);
}

} // namespace game
