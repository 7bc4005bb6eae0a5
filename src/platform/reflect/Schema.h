/*
 * Turns member pointers into callbacks that work on a plain ScenePart. Each field, method or
 * routine call stores lambdas that cast the part to the class C and act through the pointer, so
 * callers need no knowledge of the type. The cast is unchecked: a callback must be given a part
 * that really is a C. ClassInfo keeps the finished Schema beside the functions that make and copy
 * such parts.
 */
#pragma once
// Each class describes itself once: its fields (set by scene data) and its methods called by name.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/SceneScript.h"
#include "platform/core/Value.h"
#include "platform/reflect/FieldCodec.h"
#include "platform/sched/Routine.h"

namespace rt {

class ScenePart;
class SceneScript;

// read is set for every field added through Schema::field, but remap and fill may be empty and
// must be tested before a call.
struct FieldInfo {
    std::string name;
    std::function<void(ScenePart&, const nlohmann::json&, LoadContext&)> read;
    std::function<void(ScenePart&, const RefRemap&)> remap;
    std::function<void(ScenePart&, FillContext&)> fill;
};

template <class F> struct IsRef : std::false_type {};
// Matches a single Ref alone. A vector of Ref therefore gets a remap but no fill.
template <class T> struct IsRef<Ref<T>> : std::true_type {};

enum class ParamKind { None, Bool, Int, Float, String, Object, Vector };

struct MethodInfo {
    std::string name;
    ParamKind param = ParamKind::None;
    // The value is ignored when param is None. Otherwise it must hold the type that param names,
    // or std::get throws std::bad_variant_access.
    std::function<void(ScenePart&, const Value&)> call;
};

struct RoutineInfo {
    std::string name;
    std::function<Routine(ScenePart&)> start;
};

namespace detail {
template <class A> constexpr ParamKind paramKindOf() {
    using T = std::decay_t<A>;
    if constexpr (std::is_same_v<T, bool>)
        return ParamKind::Bool;
    else if constexpr (std::is_same_v<T, int>)
        return ParamKind::Int;
    else if constexpr (std::is_same_v<T, float>)
        return ParamKind::Float;
    else if constexpr (std::is_same_v<T, std::string>)
        return ParamKind::String;
    else if constexpr (std::is_same_v<T, Ref<SceneObject>> || std::is_same_v<T, SceneObject*>)
        return ParamKind::Object;
    else if constexpr (std::is_same_v<T, Vec3>)
        return ParamKind::Vector;
    else
        static_assert(sizeof(T) == 0, "unsupported parameter type for a method called by name");
}
template <class A> auto argFrom(const Value& v) {
    using T = std::decay_t<A>;
    if constexpr (std::is_same_v<T, float>) {
        // A whole number is accepted for a float parameter, so 3 arrives as 3.0f. The reverse does
        // not hold: a float given to an int parameter throws.
        if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
        return std::get<float>(v);
    } else if constexpr (std::is_same_v<T, SceneObject*>) {
        // The method receives a bare pointer, which is null when the reference has no target.
        return std::get<Ref<SceneObject>>(v).get();
    } else {
        return std::get<T>(v);
    }
}
} // namespace detail

class Schema {
public:
    // C is deduced from the member pointer, so for an inherited field it is the base class that
    // declares it. Nothing checks for a repeated name.
    template <class C, class F> Schema& field(std::string name, F C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](ScenePart& p, const nlohmann::json& j, LoadContext& ctx) {
            FieldCodec<F>::read(static_cast<C&>(p).*member, j, ctx);
        };
        // Left empty for plain data, which is how Schema::holdsRefs tells the two apart.
        if constexpr (FieldCodec<F>::holdsRefs)
            f.remap = [member](ScenePart& p, const RefRemap& m) {
                FieldCodec<F>::remap(static_cast<C&>(p).*member, m);
            };
        if constexpr (IsRef<F>::value)
            f.fill = [member, n = f.name](ScenePart& p, FillContext& ctx) {
                FieldCodec<F>::fill(static_cast<C&>(p).*member, n, ctx);
            };
        fields_.push_back(std::move(f));
        return *this;
    }

    template <class C> Schema& method(std::string name, void (C::*fn)()) {
        methods_.push_back({std::move(name), ParamKind::None,
                            [fn](ScenePart& p, const Value&) { (static_cast<C&>(p).*fn)(); }});
        return *this;
    }
    // Chosen for methods with one parameter. An unsupported parameter type stops the build in
    // paramKindOf.
    template <class C, class A> Schema& method(std::string name, void (C::*fn)(A)) {
        methods_.push_back({std::move(name), detail::paramKindOf<A>(), [fn](ScenePart& p, const Value& v) {
                                (static_cast<C&>(p).*fn)(detail::argFrom<A>(v));
                            }});
        return *this;
    }
    template <class C> Schema& routine(std::string name, Routine (C::*fn)()) {
        // Each start call invokes the member function afresh and hands the new Routine to the
        // caller.
        routines_.push_back({std::move(name), [fn](ScenePart& p) { return (static_cast<C&>(p).*fn)(); }});
        return *this;
    }
    // Lower runs first in every hook phase; the default is 0.
    Schema& executionOrder(int order) {
        executionOrder_ = order;
        return *this;
    }

    // The pointers from these lookups lead into the vectors, so adding further entries may
    // invalidate them.
    const FieldInfo* findField(std::string_view name) const;
    const MethodInfo* findMethod(std::string_view name) const;
    const RoutineInfo* findRoutine(std::string_view name) const;
    const std::vector<FieldInfo>& fields() const { return fields_; }
    int executionOrder() const { return executionOrder_; }
    bool holdsRefs() const;

private:
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    std::vector<RoutineInfo> routines_;
    int executionOrder_ = 0;
};

// What the runtime knows of one part class.
struct ClassInfo {
    std::string name;
    // type_index has no default constructor, so void stands in until Registry::ensure sets the
    // real type.
    std::type_index type = typeid(void);
    Schema schema;
    bool isScript = false;
    // The hooks the class overrides (scripts only), known at registration.
    HookSet hooks = 0;
    bool has(Hook h) const { return (hooks & hookBit(h)) != 0; }
    // Empty when the class has no default constructor; likewise copy is empty when it cannot be
    // copied. Test them before calling.
    std::function<std::unique_ptr<ScenePart>()> make;
    std::function<std::unique_ptr<ScenePart>(const ScenePart&)> copy;
};

} // namespace rt

// Reference fields fill with classInfo<T>(), defined by the registry: every class that describes
// itself must see that definition, or an optimised build may find no copy of it to link.
#include "platform/reflect/Registry.h"
