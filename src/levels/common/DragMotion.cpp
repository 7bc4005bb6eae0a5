#include "levels/common/DragMotion.h"

#include "platform/core/SceneObject.h"

namespace game {

namespace {

template <class Read, class Write>
void glide(LevelDragToolState& state, float maxStep, Read read, Write write) {
    if (!state.isDone) return;
    // Compare the point written, not the one read back through the parents' transforms, so
    // arriving always ends the glide.
    rt::Vec3 next = rt::moveTowards(read(), state.startPos, maxStep);
    write(next);
    if (next == state.startPos) state.isDone = false;
}

} // namespace

void glideHome(rt::SceneObject& tool, LevelDragToolState& state, float maxStep) {
    glide(
        state, maxStep, [&] { return tool.position(); }, [&](rt::Vec3 p) { tool.setPosition(p); });
}

void glideHomeLocal(rt::SceneObject& tool, LevelDragToolState& state, float maxStep) {
    glide(
        state, maxStep, [&] { return tool.localPosition(); }, [&](rt::Vec3 p) { tool.setLocalPosition(p); });
}

} // namespace game
