/*
 * Looks up a described class's fields, methods and routines by a linear search, giving null when
 * the name is absent. If a name was added twice, the first entry wins.
 */
#include "platform/reflect/Schema.h"

#include <algorithm>

namespace rt {

namespace {
template <class T> const T* findByName(const std::vector<T>& v, std::string_view name) {
    auto it = std::find_if(v.begin(), v.end(), [&](const T& x) { return x.name == name; });
    return it == v.end() ? nullptr : &*it;
}
} // namespace

const FieldInfo* Schema::findField(std::string_view name) const {
    return findByName(fields_, name);
}
const MethodInfo* Schema::findMethod(std::string_view name) const {
    return findByName(methods_, name);
}
const RoutineInfo* Schema::findRoutine(std::string_view name) const {
    return findByName(routines_, name);
}

bool Schema::holdsRefs() const {
    // remap is set just for fields whose codec holds references, so a non-empty one marks them.
    return std::any_of(fields_.begin(), fields_.end(), [](const FieldInfo& f) { return bool(f.remap); });
}

} // namespace rt
