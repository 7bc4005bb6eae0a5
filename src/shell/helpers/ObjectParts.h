#pragma once
// Small reads and switches on an object that screens and levels use all the time.

namespace rt {
class SceneObject;
}

namespace game {

// The object's parent; a scene fault when it has none.
rt::SceneObject& parentOf(const rt::SceneObject& object);

// The object's own HitBox.
void setHitBox(rt::SceneObject& object, bool on);

} // namespace game
