#pragma once
// Sprites in scene data:
//   null                                   no sprite
//   "images/cake.png"                      a PNG or JPEG of the scene folder, 100 px/unit, centre pivot
//   {"file": "a.png", "rect": [x, y, w, h], "pixelsPerUnit": 50, "pivot": [0.5, 0]}
//   {"color": [1, 0, 0, 1], "size": [64, 32], "pixelsPerUnit": 100, "pivot": [0.5, 0.5]}
// The same description read twice gives the same sprite, so sprites compare by identity.
#include <nlohmann/json.hpp>

#include "platform/draw/SpriteAsset.h"
#include "platform/reflect/FieldCodec.h"

namespace rt {

SpritePtr readSprite(const nlohmann::json& j, LoadContext& ctx);

template <> struct FieldCodec<SpritePtr> {
    static constexpr bool holdsRefs = false;
    static void read(SpritePtr& v, const nlohmann::json& j, LoadContext& ctx) { v = readSprite(j, ctx); }
};

} // namespace rt
