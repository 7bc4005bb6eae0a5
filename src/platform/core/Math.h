#pragma once
// Small value types of the scene: vectors, colours and rotations, all in 32-bit floats.
#include <cmath>

namespace rt {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    Vec2 xy() const { return {x, y}; }
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vec3 operator*(float s, Vec3 a) { return a * s; }
    friend Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
};

inline Vec3 scaled(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(Vec3 a) {
    return std::sqrt(dot(a, a));
}
inline float distance(Vec3 a, Vec3 b) {
    return length(a - b);
}
// A zero vector stays zero.
inline Vec3 normalized(Vec3 a) {
    float l = length(a);
    return l > 1e-5f ? a / l : Vec3{};
}
inline float clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    t = clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
// A step of at most maxDelta from a toward b, landing exactly on b.
Vec3 moveTowards(Vec3 a, Vec3 b, float maxDelta);

// Colour channels are stored as written (a 255 stays 255); drawing clamps them to [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
};

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    friend Quat operator*(Quat a, Quat b);
    friend bool operator==(Quat, Quat) = default;
    Quat inverse() const { return {-x, -y, -z, w}; }
    Vec3 rotate(Vec3 v) const;
    // Euler degrees applied z, then x, then y; read back in [0, 360).
    static Quat fromEuler(Vec3 deg);
    static Quat axisAngle(Vec3 axis, float deg);
    Vec3 euler() const;
};

} // namespace rt
