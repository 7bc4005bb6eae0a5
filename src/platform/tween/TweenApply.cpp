/*
 * Moves values between a tween and its object. captureStart or jumpToStart fixes the start first,
 * applyProgress then writes the points between, and applyEnd writes the exact end. Absolute tweens
 * overwrite the property, while shakes and punches add an offset to a base that follows other
 * writers.
 */
#include "platform/tween/TweenApply.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

namespace rt {

namespace {
// Into [-180, 180): the shorter way round.
float shorterArc(float degrees) {
    // 270 becomes fmod(450, 360) - 180 = -90. fmod keeps the sign of its input, hence the
    // correction for negative results.
    float d = std::fmod(degrees + 180.f, 360.f);
    if (d < 0) d += 360.f;
    return d - 180.f;
}

Vec3 pathPoint(const TweenExtras& x, float f) {
    const std::vector<float>& lengths = x.pathLengths;
    const size_t last = x.path.size() - 1;
    // A single point has no segment to index, so it must return here.
    if (last == 0 || lengths[last] == 0) return x.path[0];
    // With lengths 0, 2, 6 and f = 0.5, s is 3, which lies in the second segment at u = (3 - 2) /
    // 4 = 0.25.
    float s = f * lengths[last];
    // Overshooting eases run on along the first or last segment.
    size_t i = 0;
    while (i + 1 < last && lengths[i + 1] <= s) ++i;
    float seg = lengths[i + 1] - lengths[i];
    float u = seg > 0 ? (s - lengths[i]) / seg : 0.f;
    Vec3 a = x.path[i], b = x.path[i + 1];
    return a + (b - a) * u;
}

// Offsets go on top of a base. Another writer moved the property when it no longer reads as what
// we wrote last; then the base moves by as much, so that writer's change survives.
void writeOffset(Tween& t, SceneObject& o, Vec3 offset) {
    Vec3 now = readProperty(o, t.property, t.local);
    // Base 5 and offset 1 were written as 6; if it now reads 8, the base becomes 7.
    if (!(now == t.written)) t.from += now - t.written;
    writeProperty(o, t.property, t.local, t.from + offset);
    // Read back, so that a property that returns a slightly different value is not taken for
    // another writer's change.
    t.written = readProperty(o, t.property, t.local);
}

Vec3 shakeOffset(const Tween& t, float p) {
    float k = 1 - p;
    Vec3 off;
    if (t.axes & 1) off.x = t.to.x * k * randomFloat(-1, 1);
    if (t.axes & 2) off.y = t.to.y * k * randomFloat(-1, 1);
    if (t.axes & 4) off.z = t.to.z * k * randomFloat(-1, 1);
    return off;
}
} // namespace

void captureStart(Tween& t, SceneObject& o) {
    switch (t.style) {
    case TweenStyle::absolute:
        if (t.presetFrom) return;
        t.from = readProperty(o, t.property, t.local);
        t.span = t.to - t.from;
        // From 350 to 10 the span is -340, which becomes 20, so the turn passes through 360.
        if (t.property == TweenProperty::rotation)
            t.span = {shorterArc(t.span.x), shorterArc(t.span.y), shorterArc(t.span.z)};
        return;
    case TweenStyle::shake:
    case TweenStyle::punch:
        t.from = t.written = readProperty(o, t.property, t.local);
        return;
    case TweenStyle::number:
    case TweenStyle::path:
        return;
    }
}

float applyProgress(Tween& t, SceneObject& o, float p) {
    switch (t.style) {
    case TweenStyle::absolute:
        writeAxes(o, t.property, t.local, t.axes, t.from + t.span * ease(t.ease, p));
        return 0;
    case TweenStyle::number:
        return t.from.x + t.span.x * ease(t.ease, p);
    case TweenStyle::path:
        o.setPosition(pathPoint(*t.extras, ease(t.ease, p)));
        return 0;
    case TweenStyle::shake:
        writeOffset(t, o, shakeOffset(t, p));
        return 0;
    case TweenStyle::punch:
        writeOffset(t, o, t.to * ease(EaseCurve::punch, p));
        return 0;
    }
    return 0;
}

float applyEnd(Tween& t, SceneObject& o, bool atStart) {
    switch (t.style) {
    case TweenStyle::absolute:
        // Uses the stored end, not from + span, which may be rounded or, for angles, a full turn
        // away.
        writeAxes(o, t.property, t.local, t.axes, atStart ? t.from : t.to);
        return 0;
    case TweenStyle::number:
        return atStart ? t.from.x : t.to.x;
    case TweenStyle::path:
        o.setPosition(atStart ? t.extras->path.front() : t.extras->path.back());
        return 0;
    case TweenStyle::shake:
    case TweenStyle::punch:
        // A zero offset leaves the base, including what others added to it meanwhile.
        writeOffset(t, o, {});
        return 0;
    }
    return 0;
}

void jumpToStart(Tween& t, SceneObject& o) {
    // The request left its value in t.to, which the next line overwrites. With the object at 5 and
    // 2 given, from is 2, to is 5 and span is 3.
    Vec3 given = t.to;
    t.to = readProperty(o, t.property, t.local);
    t.from = mergeAxes(t.to, given, t.axes);
    t.span = t.to - t.from;
    t.presetFrom = true;
    writeAxes(o, t.property, t.local, t.axes, t.from);
}

} // namespace rt
