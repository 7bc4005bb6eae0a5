/*
 * Builds shared, immutable sound clips, either from arguments or from a JSON value of the scene
 * data.
 */
#include "platform/audio/SoundClip.h"

#include <cmath>

namespace rt {

using nlohmann::json;

SoundClipPtr makeSoundClip(std::string name, float length, bool loop) {
    return std::make_shared<const SoundClip>(SoundClip{std::move(name), length, loop});
}

void FieldCodec<SoundClipPtr>::read(SoundClipPtr& v, const json& j, LoadContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_object() || !j.contains("name") || !j.contains("length"))
        badField("a sound clip {\"name\", \"length\", \"loop\"}", j);
    // Filled apart from v, so a key that throws leaves the old clip in place. Without a "loop" key
    // the clip does not loop.
    SoundClip clip;
    for (auto& [key, value] : j.items()) {
        if (key == "name")
            FieldCodec<std::string>::read(clip.name, value, ctx);
        else if (key == "length")
            FieldCodec<float>::read(clip.length, value, ctx);
        else if (key == "loop")
            FieldCodec<bool>::read(clip.loop, value, ctx);
        else
            throw LoadError("unknown sound clip key \"" + key + "\"");
    }
    // NaN passes a plain "< 0" test, so finiteness is asked first. A length of 0 is accepted.
    if (!std::isfinite(clip.length) || clip.length < 0) badField("a length of 0 s or more", j["length"]);
    v = std::make_shared<const SoundClip>(std::move(clip));
}

} // namespace rt
