/*
 * Builds the one shared registry on first use and finds part classes in it by name or by type,
 * giving null for a class it does not hold.
 */
#include "platform/reflect/Registry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace rt {

Registry& Registry::instance() {
    static Registry* registry = [] {
        static Registry r;
        // Filled through the reference, because calling instance() from here would re-enter the
        // initialisation of the static.
        registerPlatformParts(r);
        return &r;
    }();
    return *registry;
}

const ClassInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const ClassInfo* Registry::find(const std::type_info& type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second.get();
}

std::string Registry::demangledName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : type.name();
    // __cxa_demangle allocates its result with malloc, so it is freed here once copied.
    std::free(raw);
    // Drop namespaces: "rt::HitBox" reads as "HitBox".
    auto pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

} // namespace rt
