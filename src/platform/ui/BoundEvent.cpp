/*
 * Reads listeners from scene data and runs them when the event fires. On load, readListener lets
 * paramOf settle the kind of call and its parameter, and readArg converts the constant, so a wrong
 * name is refused there with a LoadError. On invoke, call resolves the target and its part afresh,
 * then switches the object, starts a routine or calls a method by name. Listeners added from code
 * skip the load checks, so a missing part shows up only as a log line at the call.
 */
#include "platform/ui/BoundEvent.h"

#include "platform/core/World.h"
#include "platform/reflect/Registry.h"

namespace rt {

namespace {
using Kind = BoundListener::Kind;

// The object itself, as scene data names it in place of a part.
constexpr const char* kObjectPart = "SceneObject";

// Takes the first live part whose class name equals the type exactly. The search ends at that
// match, so the result is also null when the part is not a SceneScript.
SceneScript* partNamed(const SceneObject& o, const std::string& type) {
    for (const auto& p : o.parts())
        if (!p->dying() && p->className() == type) return dynamic_cast<SceneScript*>(p.get());
    return nullptr;
}

// A method of that name, else a routine; an unknown name reads as a method (it logs when called).
Kind kindOf(const std::string& partType, const std::string& method) {
    // Tested before the registry, because the object itself is not a part to look up. Below, a
    // method wins over a routine of the same name.
    if (partType == kObjectPart) return Kind::SetActive;
    const ClassInfo* info = Registry::instance().find(partType);
    if (info && !info->schema.findMethod(method) && info->schema.findRoutine(method)) return Kind::Routine;
    return Kind::Method;
}

void call(const BoundListener& l, const Value& eventValue) {
    SceneObject* target = l.target.get();
    if (!target) {
        logLine("bound call " + l.partType + "." + l.method + ": " +
                (l.targetPath.empty() ? "no target set" : "target " + l.targetPath + " is gone"));
        return;
    }
    if (target->dying()) return;
    // Only loaded listeners can take the event's value; add sets the flag to false, so those
    // always get their own constant.
    const Value& arg = l.takesEventValue ? eventValue : l.arg;
    if (l.kind == Kind::SetActive) {
        // An argument that is not a bool leaves the object as it is, without a log line.
        if (const bool* on = std::get_if<bool>(&arg)) target->setActive(*on);
        return;
    }
    SceneScript* script = partNamed(*target, l.partType);
    if (!script) {
        logLine("bound call " + l.partType + "." + l.method + ": no " + l.partType + " on " + target->path());
        return;
    }
    if (l.kind == Kind::Routine)
        script->startRoutineByName(l.method);
    else
        World::current().callMethod(*script, l.method, arg);
}

// The constant, checked against the parameter that the method takes.
Value readArg(const nlohmann::json& j, ParamKind kind, LoadContext& ctx) {
    auto expect = [&](bool ok, const char* what) {
        if (!ok) badField(what, j);
    };
    switch (kind) {
    case ParamKind::None:
        return {};
    case ParamKind::Bool:
        expect(j.is_boolean(), "a bool argument");
        return j.get<bool>();
    case ParamKind::Int: {
        int v = 0;
        FieldCodec<int>::read(v, j, ctx);
        return v;
    }
    case ParamKind::Float:
        return toFloat(j, "a number argument");
    case ParamKind::String:
        expect(j.is_string(), "a string argument");
        return j.get<std::string>();
    case ParamKind::Object:
        // Exactly one key is accepted, so an extra one is reported and not ignored.
        expect(j.is_object() && j.size() == 1 && j.contains("object"), "{\"object\": path} as the argument");
        return Ref<SceneObject>(ctx.resolveObject(j["object"]));
    case ParamKind::Vector:
        break;
    }
    throw LoadError("methods taking a vector cannot be bound");
}

// The parameter of what the listener names; checks the part type and the name.
ParamKind paramOf(BoundListener& l, bool hasArg) {
    l.kind = kindOf(l.partType, l.method);
    if (l.kind == Kind::SetActive) {
        if (l.method != "setActive") throw LoadError(std::string(kObjectPart) + " takes only setActive");
        return ParamKind::Bool;
    }
    const ClassInfo* info = Registry::instance().find(l.partType);
    if (!info) throw LoadError("unknown part type \"" + l.partType + "\"");
    if (!info->isScript) throw LoadError(l.partType + " has no methods to bind");
    if (l.kind == Kind::Routine) {
        if (hasArg) throw LoadError(l.method + " is a routine and takes no argument");
        return ParamKind::None;
    }
    // kindOf reports an unknown name as a method, so this lookup is what catches a misspelt one at
    // load.
    const MethodInfo* m = info->schema.findMethod(l.method);
    if (!m) throw LoadError("no method \"" + l.method + "\" on " + l.partType);
    return m->param;
}

BoundListener readListener(const nlohmann::json& j, LoadContext& ctx, ParamKind carries) {
    if (!j.is_object()) badField("a listener object", j);
    // Refusing unknown keys keeps a slip such as "args" from passing as a listener without an
    // argument.
    for (auto& [key, value] : j.items())
        if (key != "target" && key != "part" && key != "method" && key != "arg")
            throw LoadError("unknown listener key \"" + key + "\"");
    for (const char* key : {"target", "part", "method"})
        if (!j.contains(key)) throw LoadError(std::string("a listener needs \"") + key + "\"");
    BoundListener l;
    FieldCodec<std::string>::read(l.partType, j["part"], ctx);
    FieldCodec<std::string>::read(l.method, j["method"], ctx);
    // A null "arg" counts as absent.
    bool hasArg = j.contains("arg") && !j["arg"].is_null();
    ParamKind param = paramOf(l, hasArg);
    l.target = ctx.resolveObject(j["target"]);
    // Kept only when the target resolved, so that call can tell "no target set" from a target that
    // is gone.
    if (l.target) l.targetPath = j["target"].get<std::string>();
    // A listener without a target still loads; the call logs it. With a target, the part must
    // already be there.
    if (l.target && l.kind != Kind::SetActive && !partNamed(*l.target, l.partType))
        throw LoadError("object \"" + l.target->path() + "\" has no part of type " + l.partType);
    // The kinds must be equal, with no conversion. A setActive listener without "arg" takes the
    // value of an event that carries Bool; on one that carries Float it is refused just below.
    l.takesEventValue = !hasArg && param != ParamKind::None && param == carries;
    if (param != ParamKind::None && !hasArg && !l.takesEventValue)
        throw LoadError(l.method + " needs " +
                        (param == ParamKind::Bool ? "a bool argument" : "an argument"));
    if (hasArg) l.arg = readArg(j["arg"], param, ctx);
    return l;
}
} // namespace

// The size is read again each round, so listeners added during the run are called in this same
// run.
void BoundEvent::invoke(const Value& eventValue) const {
    // By index: a listener may add listeners to this very event.
    for (size_t i = 0; i < listeners.size(); ++i) call(listeners[i], eventValue);
}

void BoundEvent::add(SceneObject& target, std::string partType, std::string method, Value arg) {
    // Must come before the moves below, which give both strings away.
    Kind kind = kindOf(partType, method);
    listeners.push_back(
        {target, std::move(partType), std::move(method), std::move(arg), target.path(), kind, false});
}

void FieldCodec<BoundEvent>::read(BoundEvent& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) badField("an array of listeners", j);
    // Filled aside and moved in at the end, so a bad listener throws with v unchanged. It starts
    // with v's carried kind, because the move would otherwise reset that to None.
    BoundEvent out(v.carries());
    for (size_t i = 0; i < j.size(); ++i) {
        try {
            out.listeners.push_back(readListener(j[i], ctx, v.carries()));
        } catch (const LoadError& e) {
            // Puts the listener's position in front: a fault in the third entry reads "[2]: ...".
            throw LoadError("[" + std::to_string(i) + "]: " + e.what());
        }
    }
    v = std::move(out);
}

void FieldCodec<BoundEvent>::remap(BoundEvent& v, const RefRemap& m) {
    for (BoundListener& l : v.listeners) {
        FieldCodec<Ref<SceneObject>>::remap(l.target, m);
        // The constant may be an object as well, and needs the same remapping as the target.
        if (auto* obj = std::get_if<Ref<SceneObject>>(&l.arg)) FieldCodec<Ref<SceneObject>>::remap(*obj, m);
    }
}

} // namespace rt
