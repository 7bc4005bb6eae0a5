/*
 * Builds, compares and converts the variant that holds one tween argument. Equality checks the
 * held alternative first and then picks a same overload for the content. toCallArg uses the same
 * kind of visit to hand the value on to a call by name.
 */
#include "platform/tween/TweenValue.h"

#include <bit>

#include "platform/core/SceneObject.h"

namespace rt {

namespace {
// Compares bits, so 0.0f and -0.0f differ, while a NaN equals one with the same bits; under == a
// request holding a NaN would never match its repeat.
bool same(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
bool same(Vec3 a, Vec3 b) {
    return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z);
}
bool same(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i])) return false;
    return true;
}
// Takes the remaining alternatives; for float, Vec3 and point lists the non-template overloads
// above win.
template <class T> bool same(const T& a, const T& b) {
    return a == b;
}
} // namespace

TweenValue::TweenValue(SceneObject& v) : v_(Ref<SceneObject>(v)) {}
TweenValue::TweenValue(SceneObject* v) : v_(Ref<SceneObject>(v)) {}

TweenValue::TweenValue(const std::vector<Ref<SceneObject>>& placements) {
    std::vector<Vec3> points;
    points.reserve(placements.size());
    for (const Ref<SceneObject>& p : placements) points.push_back(p->position());
    v_ = std::move(points);
}

std::optional<float> TweenValue::number() const {
    if (auto* f = as<float>()) return *f;
    if (auto* i = as<int>()) return static_cast<float>(*i);
    return std::nullopt;
}

const char* TweenValue::kindName() const {
    // Must keep the order of the alternatives in Variant, since index() picks the name: Vec3 has
    // index 5, "vector".
    static const char* names[] = {"bool",   "int",  "float",     "string", "object",
                                  "vector", "ease", "loop mode", "path"};
    return names[v_.index()];
}

bool TweenValue::toCallArg(Value& out) const {
    return std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, EaseCurve> || std::is_same_v<T, LoopMode>) {
                out = static_cast<int>(v);
                return true;
            } else if constexpr (std::is_same_v<T, std::vector<Vec3>>) {
                // A path has no form as a call argument; out stays untouched.
                return false;
            } else {
                out = v;
                return true;
            }
        },
        v_);
}

bool operator==(const TweenValue& a, const TweenValue& b) {
    // Must come first, as std::get throws on another alternative. It also makes int 1 and float 1
    // unequal.
    if (a.v_.index() != b.v_.index()) return false;
    return std::visit(
        [&b](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            return same(x, std::get<T>(b.v_));
        },
        a.v_);
}

} // namespace rt
