/*
 * Does the longer arithmetic behind movement and rotation. Rotations are built from half-angle
 * sines and cosines, combined by the quaternion product, and read back as Euler degrees from terms
 * of the matching rotation matrix. fromEuler and euler rely on the same y * x * z order, so
 * changing one means changing the other.
 */
#include "platform/core/Math.h"

#include <numbers>

namespace rt {

namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180.f;

float wrap360(float d) {
    d = std::fmod(d, 360.f);
    if (d < 0) d += 360.f;
    // Adding 360 to a tiny negative such as -0.000001 rounds to exactly 360 in a float, which must
    // read as 0.
    if (d >= 360.f) d -= 360.f;
    // Tiny float noise around whole angles reads back as the whole angle.
    float r = std::round(d);
    if (std::fabs(d - r) < 1e-4f) d = r == 360.f ? 0.f : r;
    return d;
}
} // namespace

Vec3 moveTowards(Vec3 a, Vec3 b, float maxDelta) {
    Vec3 d = b - a;
    float dist = length(d);
    if (dist <= maxDelta || dist == 0.f) return b;
    return a + d / dist * maxDelta;
}

Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vec3 Quat::rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.f;
    return v + t * w + cross(u, t);
}

Quat Quat::axisAngle(Vec3 axis, float deg) {
    Vec3 n = normalized(axis);
    float h = deg * kDeg * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::fromEuler(Vec3 deg) {
    // z first, then x, then y: q = qy * qx * qz.
    return axisAngle({0, 1, 0}, deg.y) * axisAngle({1, 0, 0}, deg.x) * axisAngle({0, 0, 1}, deg.z);
}

Vec3 Quat::euler() const {
    // Inverse of fromEuler: R = Ry * Rx * Rz.
    float sinX = 2.f * (w * x - y * z);
    sinX = sinX > 1.f ? 1.f : (sinX < -1.f ? -1.f : sinX);
    float ex, ey, ez;
    // Near x = 90 or -90 the y and z turns share one axis and cannot be told apart, so z becomes 0
    // and y takes the whole turn.
    if (std::fabs(sinX) > 0.9999f) {
        ex = std::asin(sinX);
        ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z));
        ez = 0;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y));
        ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z));
    }
    return {wrap360(ex / kDeg), wrap360(ey / kDeg), wrap360(ez / kDeg)};
}

} // namespace rt
