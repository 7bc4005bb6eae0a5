#pragma once
// A sound of scene data: its name, length and whether it loops. Headless: nothing is heard;
// the length decides how long it sounds.
//   {"name": "rub", "length": 1.5, "loop": false}
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/reflect/FieldCodec.h"

namespace rt {

struct SoundClip {
    std::string name;
    float length = 0;
    bool loop = false;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

SoundClipPtr makeSoundClip(std::string name, float length, bool loop = false);

template <> struct FieldCodec<SoundClipPtr> {
    static constexpr bool holdsRefs = false;
    static void read(SoundClipPtr& v, const nlohmann::json& j, LoadContext& ctx);
};

} // namespace rt
