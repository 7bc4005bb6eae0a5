#pragma once
// The targets of the spa's counting steps, switched part by part: bubbles and drops (a HitBox, a
// SpriteView and a pulse) and mask spots (a HitBox and a MaskShape).

namespace rt {
class SceneObject;
}

namespace game {

// A bubble's or drop's HitBox and SpriteView; its pulse is switched on when asked.
struct Target {
    bool hit;
    bool shown;
};
void setTarget(rt::SceneObject& target, Target state, bool pulse);
void setTargets(const rt::SceneObject& parent, Target state, bool pulse = false);

// A mask spot's HitBox and MaskShape.
void setMaskSpot(rt::SceneObject& spot, bool hit, bool mask);
void setMaskSpots(const rt::SceneObject& parent, bool hit, bool mask);

} // namespace game
