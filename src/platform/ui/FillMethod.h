#pragma once
#include "platform/draw/NamedEnum.h"

namespace rt {

// How an image's fill amount cuts it: not at all, from the left, or from the bottom.
enum class FillMethod { None, Horizontal, Vertical };

struct FillMethodNames {
    static constexpr std::pair<const char*, FillMethod> names[] = {
        {"none", FillMethod::None},
        {"horizontal", FillMethod::Horizontal},
        {"vertical", FillMethod::Vertical},
    };
};
template <> struct FieldCodec<FillMethod> : NamedEnumCodec<FillMethod, FillMethodNames> {};

} // namespace rt
