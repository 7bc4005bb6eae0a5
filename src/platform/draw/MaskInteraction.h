#pragma once
#include "platform/draw/NamedEnum.h"

namespace rt {

// How a sprite meets the masks of the scene.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

struct MaskInteractionNames {
    static constexpr std::pair<const char*, MaskInteraction> names[] = {
        {"none", MaskInteraction::None},
        {"visibleInsideMask", MaskInteraction::VisibleInsideMask},
        {"visibleOutsideMask", MaskInteraction::VisibleOutsideMask},
    };
};
template <> struct FieldCodec<MaskInteraction> : NamedEnumCodec<MaskInteraction, MaskInteractionNames> {};

} // namespace rt
