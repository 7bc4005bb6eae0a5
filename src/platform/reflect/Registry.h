#pragma once
// Part classes by name (for scene data) and by type. Classes are listed by hand, once:
// the runtime's parts in registerPlatformParts, the game's in registerGameClasses.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/core/SceneScript.h"
#include "platform/reflect/Schema.h"

namespace rt {

class Registry {
public:
    static Registry& instance();

    template <class T> ClassInfo& add(std::string name) {
        ClassInfo& info = ensure<T>();
        if (!info.name.empty() && info.name != name) byName_.erase(info.name);
        info.name = name;
        byName_[std::move(name)] = &info;
        return info;
    }
    template <class T> ClassInfo& ensure() {
        auto it = byType_.find(typeid(T));
        if (it != byType_.end()) return *it->second;
        auto info = std::make_unique<ClassInfo>();
        info->type = typeid(T);
        info->name = demangledName(typeid(T));
        info->isScript = std::is_base_of_v<SceneScript, T>;
        if constexpr (std::is_base_of_v<SceneScript, T>) info->hooks = hooksOf<T>();
        if constexpr (requires(Schema & s) { T::describe(s); }) T::describe(info->schema);
        if constexpr (std::is_default_constructible_v<T>)
            info->make = [] { return std::unique_ptr<ScenePart>(std::make_unique<T>()); };
        if constexpr (std::is_copy_constructible_v<T>)
            info->copy = [](const ScenePart& p) {
                return std::unique_ptr<ScenePart>(std::make_unique<T>(static_cast<const T&>(p)));
            };
        ClassInfo& ref = *info;
        byType_[typeid(T)] = std::move(info);
        return ref;
    }
    const ClassInfo* find(std::string_view name) const;
    const ClassInfo* find(const std::type_info& type) const;

private:
    static std::string demangledName(const std::type_info& type);
    std::unordered_map<std::type_index, std::unique_ptr<ClassInfo>> byType_;
    // Found by string_view without a copy of the name.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, ClassInfo*, NameHash, std::equal_to<>> byName_;
};

template <class T> const ClassInfo& classInfo() {
    return Registry::instance().ensure<T>();
}

// The runtime's own parts; called by Registry::instance on first use. Defined by the assembly
// (platform/runtime/PlatformParts.cpp), which alone knows every facility.
void registerPlatformParts(Registry& registry);

} // namespace rt
