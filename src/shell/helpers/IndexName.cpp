/*
 * Turns names, stored numbers and plain integers into indexes checked against the arrays they will
 * be used on. Names pass through parseIndex, indexWithin and indexBelow, each building on the one
 * before; hasEntries and storedIndex take numbers directly. A negative value is refused by its
 * sign, because cast to size_t it would turn into a huge number.
 */
#include "shell/helpers/IndexName.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Parse.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ScenePart.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"

namespace game {

std::optional<int> parseIndex(std::string_view name) {
    std::optional<int32_t> v = rt::tryParseInt32(name);
    if (!v || *v < 0) return std::nullopt;
    return *v;
}

std::optional<int> indexWithin(std::string_view name, std::initializer_list<std::size_t> sizes) {
    std::optional<int> i = parseIndex(name);
    if (!i) return std::nullopt;
    // An empty list sets no upper bound. With sizes 5 and 3 the name "3" passes the first and
    // fails the second.
    for (std::size_t n : sizes)
        if (static_cast<std::size_t>(*i) >= n) return std::nullopt;
    return i;
}

std::optional<int> indexBelow(const rt::SceneObject& object, std::initializer_list<std::size_t> bounds,
                              std::string_view what) {
    std::optional<int> index = indexWithin(object.name, bounds);
    if (!index)
        rt::logLine(object.path() + ": name \"" + object.name + "\" is no " + std::string(what) +
                    " index here");
    return index;
}

bool hasEntries(const rt::ScenePart& reader, std::string_view what, long long i,
                std::initializer_list<std::pair<std::string_view, std::size_t>> arrays) {
    for (const auto& [name, size] : arrays) {
        if (i >= 0 && static_cast<std::size_t>(i) < size) continue;
        rt::logLine(reader.describeForFault() + ": " + std::string(what) + " " + std::to_string(i) +
                    " has no entry in " + std::string(name));
        return false;
    }
    return true;
}

int storedIndex(const std::string& key, std::initializer_list<std::size_t> sizes,
                const rt::ScenePart& reader) {
    int i = rt::runtime().keyStore().readInt(key, 0);
    bool inside = i >= 0;
    for (std::size_t n : sizes) inside = inside && static_cast<std::size_t>(i) < n;
    if (inside) return i;
    // The stored number stays as it is; only the result is 0. When one of the sizes is 0 that
    // result has no entry either, so callers need filled arrays.
    rt::logLine(reader.describeForFault() + ": \"" + key + "\" " + std::to_string(i) +
                " is no index here; 0 is used");
    return 0;
}

} // namespace game
