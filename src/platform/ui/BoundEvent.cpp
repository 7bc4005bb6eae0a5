#include "platform/ui/BoundEvent.h"

#include "platform/core/Runtime.h"
#include "platform/reflect/Registry.h"

namespace rt {

namespace {
SceneScript* partNamed(const SceneObject& o, const std::string& type) {
    for (const auto& p : o.parts())
        if (!p->dying() && p->className() == type) return dynamic_cast<SceneScript*>(p.get());
    return nullptr;
}

void call(const BoundListener& l) {
    SceneObject* target = l.target.get();
    if (!target) {
        logLine("bound call " + l.partType + "." + l.method + ": " +
                (l.targetPath.empty() ? "no target set" : "target " + l.targetPath + " is gone"));
        return;
    }
    if (target->dying()) return;
    SceneScript* script = partNamed(*target, l.partType);
    if (!script) {
        logLine("bound call " + l.partType + "." + l.method + ": no " + l.partType + " on " + target->path());
        return;
    }
    Runtime::current().callMethod(*script, l.method, l.arg);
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
        expect(j.is_number(), "a number argument");
        return j.get<float>();
    case ParamKind::String:
        expect(j.is_string(), "a string argument");
        return j.get<std::string>();
    case ParamKind::Object:
        expect(j.is_object() && j.size() == 1 && j.contains("object"), "{\"object\": path} as the argument");
        return Ref<SceneObject>(ctx.resolveObject(j["object"]));
    case ParamKind::Vector:
        break;
    }
    throw LoadError("methods taking a vector cannot be bound");
}

BoundListener readListener(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object()) badField("a listener object", j);
    for (auto& [key, value] : j.items())
        if (key != "target" && key != "part" && key != "method" && key != "arg")
            throw LoadError("unknown listener key \"" + key + "\"");
    for (const char* key : {"target", "part", "method"})
        if (!j.contains(key)) throw LoadError(std::string("a listener needs \"") + key + "\"");
    BoundListener l;
    FieldCodec<std::string>::read(l.partType, j["part"], ctx);
    FieldCodec<std::string>::read(l.method, j["method"], ctx);
    const ClassInfo* info = Registry::instance().find(l.partType);
    if (!info) throw LoadError("unknown part type \"" + l.partType + "\"");
    if (!info->isScript) throw LoadError(l.partType + " has no methods to bind");
    const MethodInfo* m = info->schema.findMethod(l.method);
    if (!m) throw LoadError("no method \"" + l.method + "\" on " + l.partType);
    l.target = ctx.resolveObject(j["target"]);
    if (l.target) l.targetPath = j["target"].get<std::string>();
    if (l.target && !partNamed(*l.target, l.partType))
        throw LoadError("object \"" + l.target->path() + "\" has no part of type " + l.partType);
    bool hasArg = j.contains("arg") && !j["arg"].is_null();
    if (m->param != ParamKind::None && !hasArg) throw LoadError(l.method + " needs an argument");
    if (hasArg) l.arg = readArg(j["arg"], m->param, ctx);
    return l;
}
} // namespace

void BoundEvent::invoke() const {
    // By index: a listener may add listeners to this very event.
    for (size_t i = 0; i < listeners.size(); ++i) call(listeners[i]);
}

void BoundEvent::add(SceneObject& target, std::string partType, std::string method, Value arg) {
    listeners.push_back({target, std::move(partType), std::move(method), std::move(arg), target.path()});
}

void FieldCodec<BoundEvent>::read(BoundEvent& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) badField("an array of listeners", j);
    BoundEvent out;
    for (size_t i = 0; i < j.size(); ++i) {
        try {
            out.listeners.push_back(readListener(j[i], ctx));
        } catch (const LoadError& e) {
            throw LoadError("[" + std::to_string(i) + "]: " + e.what());
        }
    }
    v = std::move(out);
}

void FieldCodec<BoundEvent>::remap(BoundEvent& v, const RefRemap& m) {
    for (BoundListener& l : v.listeners) {
        FieldCodec<Ref<SceneObject>>::remap(l.target, m);
        if (auto* obj = std::get_if<Ref<SceneObject>>(&l.arg)) FieldCodec<Ref<SceneObject>>::remap(*obj, m);
    }
}

} // namespace rt
