/*
 * Maps a tween's property choice onto the transform accessors of a scene object. writeAxes builds
 * on the other three functions: it reads the current vector, merges in the chosen axes and writes
 * the result back in the same space. No state is kept between calls.
 */
#include "platform/tween/TweenProperty.h"

#include "platform/core/SceneObject.h"

namespace rt {

Vec3 readProperty(const SceneObject& o, TweenProperty property, bool local) {
    switch (property) {
    case TweenProperty::position:
        return local ? o.localPosition() : o.position();
    case TweenProperty::scale:
        return o.localScale();
    case TweenProperty::rotation:
        return local ? o.localEulerAngles() : o.eulerAngles();
    case TweenProperty::none:
        break;
    }
    return {};
}

void writeProperty(SceneObject& o, TweenProperty property, bool local, Vec3 v) {
    switch (property) {
    case TweenProperty::position:
        local ? o.setLocalPosition(v) : o.setPosition(v);
        break;
    case TweenProperty::scale:
        o.setLocalScale(v);
        break;
    case TweenProperty::rotation:
        local ? o.setLocalEulerAngles(v) : o.setEulerAngles(v);
        break;
    case TweenProperty::none:
        break;
    }
}

// Into (1, 2, 3), from (7, 8, 9) and axes 5 (x and z) give (7, 2, 9).
Vec3 mergeAxes(Vec3 into, Vec3 from, uint8_t axes) {
    if (axes & 1) into.x = from.x;
    if (axes & 2) into.y = from.y;
    if (axes & 4) into.z = from.z;
    return into;
}

void writeAxes(SceneObject& o, TweenProperty property, bool local, uint8_t axes, Vec3 v) {
    // With all three bits set the read is skipped, as no old value would survive the merge.
    if (axes != kAllAxes) v = mergeAxes(readProperty(o, property, local), v, axes);
    writeProperty(o, property, local, v);
}

} // namespace rt
