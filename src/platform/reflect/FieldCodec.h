#pragma once
// How each field type is read from scene data, and how references are re-pointed in copies.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Limits.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rt {

class SceneObject;
class ScenePart;

// A load error names what is wrong; the loader adds the file and the object path.
class LoadError : public std::runtime_error {
public:
    explicit LoadError(const std::string& what) : std::runtime_error(what) {}
};

// The memory one load's assets take, each asset (by name) counted once.
struct AssetTally {
    // Counts the asset unless it is counted already; false, counting nothing, when that would
    // take the total over the budget.
    bool add(const std::string& name, size_t bytes, size_t budget) {
        if (names.count(name)) return true;
        if (bytes > budget || total > budget - bytes) return false;
        names.insert(name);
        total += bytes;
        return true;
    }
    size_t total = 0;
    std::unordered_set<std::string> names;
};

// The loader's services to field readers.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // An object written as a path ("Canvas/Panel/Button") or an id ("#id"); null gives null.
    virtual SceneObject* resolveObject(const nlohmann::json& j) = 0;
    // The first part on the resolved object that passes the type test.
    virtual ScenePart* resolvePart(const nlohmann::json& j, const std::function<bool(ScenePart*)>& isType,
                                   const std::type_info& type) = 0;
    // A file of the scene folder, for assets.
    virtual std::string assetPath(const std::string& relative) = 0;
    // What the scene's assets take so far, for their budgets.
    AssetTally& assets() { return assets_; }

private:
    AssetTally assets_;
};

// Old target to new target, for references inside a copied subtree.
using RefRemap = std::unordered_map<const Handled*, Handled*>;

struct ClassInfo;
template <class T> const ClassInfo& classInfo();
ScenePart& addPartTo(SceneObject& object, const ClassInfo& info);

// Test support: makes a fresh object for an unset reference.
class FillContext {
public:
    virtual ~FillContext() = default;
    virtual SceneObject& newObject(const std::string& name) = 0;
};

// The value is quoted cut short: a field may hold megabytes.
[[noreturn]] inline void badField(const std::string& expected, const nlohmann::json& j) {
    throw LoadError("expected " + expected + ", got " +
                    clipped(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

// A JSON number that a float holds: finite and within the float range.
inline float toFloat(const nlohmann::json& j, const std::string& what) {
    if (!j.is_number()) badField(what, j);
    const double d = j.get<double>();
    if (!(std::fabs(d) <= FLT_MAX)) badField(what + " within the float range", j);
    return static_cast<float>(d);
}

// A JSON integer within int32; a large unsigned literal too is out of range.
inline int toInt32(const nlohmann::json& j, const std::string& what) {
    if (!j.is_number_integer()) badField(what, j);
    if (j.is_number_unsigned() ? j.get<uint64_t>() > INT32_MAX
                               : (j.get<int64_t>() < INT32_MIN || j.get<int64_t>() > INT32_MAX))
        badField("a 32-bit integer", j);
    return static_cast<int>(j.get<int64_t>());
}

template <class T, class = void> struct FieldCodec;

template <> struct FieldCodec<bool> {
    static constexpr bool holdsRefs = false;
    static void read(bool& v, const nlohmann::json& j, LoadContext&) {
        if (!j.is_boolean()) badField("a bool", j);
        v = j.get<bool>();
    }
};

template <> struct FieldCodec<int> {
    static constexpr bool holdsRefs = false;
    static void read(int& v, const nlohmann::json& j, LoadContext&) { v = toInt32(j, "an integer"); }
};

template <> struct FieldCodec<float> {
    static constexpr bool holdsRefs = false;
    static void read(float& v, const nlohmann::json& j, LoadContext&) { v = toFloat(j, "a number"); }
};

template <> struct FieldCodec<std::string> {
    static constexpr bool holdsRefs = false;
    static void read(std::string& v, const nlohmann::json& j, LoadContext&) {
        if (!j.is_string()) badField("a string", j);
        v = j.get<std::string>();
    }
};

namespace detail {
inline void readFloats(float* out, size_t min, size_t max, const nlohmann::json& j, const char* what) {
    if (!j.is_array() || j.size() < min || j.size() > max) badField(what, j);
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) badField(what, j);
        out[i] = toFloat(j[i], what);
    }
}
} // namespace detail

template <> struct FieldCodec<Vec2> {
    static constexpr bool holdsRefs = false;
    static void read(Vec2& v, const nlohmann::json& j, LoadContext&) {
        float f[2] = {0, 0};
        detail::readFloats(f, 2, 2, j, "[x, y]");
        v = {f[0], f[1]};
    }
};

template <> struct FieldCodec<Vec3> {
    static constexpr bool holdsRefs = false;
    static void read(Vec3& v, const nlohmann::json& j, LoadContext&) {
        float f[3] = {0, 0, 0};
        detail::readFloats(f, 2, 3, j, "[x, y, z]");
        v = {f[0], f[1], f[2]};
    }
};

template <> struct FieldCodec<Color> {
    static constexpr bool holdsRefs = false;
    static void read(Color& v, const nlohmann::json& j, LoadContext&) {
        float f[4] = {1, 1, 1, 1};
        detail::readFloats(f, 3, 4, j, "[r, g, b, a]");
        v = {f[0], f[1], f[2], f[3]};
    }
};

template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr bool holdsRefs = false;
    static void read(E& v, const nlohmann::json& j, LoadContext&) {
        v = static_cast<E>(toInt32(j, "an integer"));
    }
};

template <class T> struct FieldCodec<Ref<T>> {
    static constexpr bool holdsRefs = true;
    static void read(Ref<T>& v, const nlohmann::json& j, LoadContext& ctx) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            v = Ref<T>(ctx.resolveObject(j));
        } else {
            auto* p = ctx.resolvePart(
                j, [](ScenePart* q) { return dynamic_cast<T*>(q) != nullptr; }, typeid(T));
            v = Ref<T>(dynamic_cast<T*>(p));
        }
    }
    static void fill(Ref<T>& v, const std::string& name, FillContext& ctx) {
        if (v) return;
        if constexpr (std::is_same_v<T, SceneObject>) {
            v = Ref<T>(&ctx.newObject(name));
        } else if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            v = Ref<T>(static_cast<T*>(&addPartTo(ctx.newObject(name), classInfo<T>())));
        }
    }
    static void remap(Ref<T>& v, const RefRemap& m) {
        T* t = v.get();
        if (!t) return;
        auto it = m.find(t);
        if (it != m.end()) v = Ref<T>(static_cast<T*>(it->second));
    }
};

template <class T> struct FieldCodec<std::vector<T>> {
    static constexpr bool holdsRefs = FieldCodec<T>::holdsRefs;
    static void read(std::vector<T>& v, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_array()) badField("an array", j);
        std::vector<T> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                // Through a single value, so that std::vector<bool> reads too.
                T x{};
                FieldCodec<T>::read(x, j[i], ctx);
                out[i] = std::move(x);
            } catch (const LoadError& e) {
                throw LoadError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
        v = std::move(out);
    }
    static void remap(std::vector<T>& v, const RefRemap& m) {
        if constexpr (FieldCodec<T>::holdsRefs)
            for (auto& x : v) FieldCodec<T>::remap(x, m);
    }
};

} // namespace rt
