#pragma once
// Enumerations written by name in scene data: FieldCodec<E> : NamedEnumCodec<E> with
// static constexpr std::pair<const char*, E> names[] = {...}.
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/reflect/FieldCodec.h"

namespace rt {

template <class E, class Names> struct NamedEnumCodec {
    static constexpr bool holdsRefs = false;
    static void read(E& v, const nlohmann::json& j, LoadContext&) {
        std::string expected;
        for (const auto& [name, value] : Names::names) {
            if (j.is_string() && j.get<std::string>() == name) {
                v = value;
                return;
            }
            expected += (expected.empty() ? "one of " : ", ") + std::string(name);
        }
        badField(expected, j);
    }
};

} // namespace rt
