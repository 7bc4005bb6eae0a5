/*
 * Enlarges one item and evens out the others, with the caller's tempSize as the memory between
 * calls.
 */
#include "shell/helpers/GrowSelected.h"

#include "platform/core/SceneObject.h"

namespace game {

bool growSelected(rt::SceneObject& obj, rt::SceneObject& parent, rt::Vec3& tempSize, float delta) {
    rt::Vec3 scale = obj.localScale();
    if (scale == tempSize) return false;
    // Runs before obj grows, since the loop resets obj too when it is a child of parent.
    for (int i = 0; i < parent.childCount(); ++i) parent.child(i).setLocalScale(scale);
    tempSize = scale + rt::Vec3{delta, delta, delta};
    obj.setLocalScale(tempSize);
    return true;
}

} // namespace game
