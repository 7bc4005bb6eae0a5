#pragma once
// One value of a tween request: a number, string, flag, vector, object, ease, loop mode or path.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Value.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/LoopMode.h"

namespace rt {

class SceneObject;

class TweenValue {
public:
    using Variant = std::variant<bool, int, float, std::string, Ref<SceneObject>, Vec3, EaseCurve, LoopMode,
                                 std::vector<Vec3>>;

    TweenValue(bool v) : v_(v) {}
    TweenValue(int v) : v_(v) {}
    TweenValue(float v) : v_(v) {}
    TweenValue(double v) : v_(static_cast<float>(v)) {}
    TweenValue(const char* v) : v_(std::string(v)) {}
    TweenValue(std::string v) : v_(std::move(v)) {}
    TweenValue(Ref<SceneObject> v) : v_(v) {}
    TweenValue(SceneObject& v);
    TweenValue(SceneObject* v);
    TweenValue(Vec3 v) : v_(v) {}
    TweenValue(Vec2 v) : v_(Vec3(v)) {}
    TweenValue(EaseCurve v) : v_(v) {}
    TweenValue(LoopMode v) : v_(v) {}
    // A path: world positions.
    TweenValue(std::vector<Vec3> v) : v_(std::move(v)) {}
    // A path through placements: their world positions now.
    TweenValue(const std::vector<Ref<SceneObject>>& placements);

    const Variant& variant() const { return v_; }
    template <class T> const T* as() const { return std::get_if<T>(&v_); }
    // An int or a float.
    std::optional<float> number() const;
    const char* kindName() const;
    // As the argument of a call by name; false for a value a method cannot take.
    bool toCallArg(Value& out) const;

    // Floats compare bit for bit, objects by identity.
    friend bool operator==(const TweenValue& a, const TweenValue& b);

private:
    Variant v_;
};

} // namespace rt
