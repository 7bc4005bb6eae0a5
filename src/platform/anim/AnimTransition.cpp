/*
 * Reads one transition between animator states from JSON, refusing unknown keys and a transition
 * that has no condition. It fills a local value and moves it to the target last, so a failed read
 * changes nothing there.
 */
#include "platform/anim/AnimTransition.h"

namespace rt {

using nlohmann::json;

void FieldCodec<AnimTransition>::read(AnimTransition& v, const json& j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("to") || !j["to"].is_string())
        badField("a transition with a \"to\"", j);
    AnimTransition t;
    for (auto& [key, value] : j.items()) {
        if (key == "from" || key == "to") {
            if (!value.is_string()) badField("a state name", value);
            (key == "from" ? t.from : t.to) = value.get<std::string>();
        } else if (key == "triggers") {
            FieldCodec<std::vector<std::string>>::read(t.triggers, value, ctx);
        } else if (key == "bools") {
            if (!value.is_object()) badField("{\"name\": true or false, ...}", value);
            for (auto& [name, on] : value.items()) {
                if (!on.is_boolean()) badField("a bool", on);
                // A false entry is stored as a condition too, so {"GameOverBack": false} alone is
                // enough for the check below.
                t.bools.emplace_back(name, on.get<bool>());
            }
        } else if (key == "exitAtEnd") {
            // Writing false equals leaving the key out: with no triggers or bools, the transition
            // is still refused.
            FieldCodec<bool>::read(t.exitAtEnd, value, ctx);
        } else {
            throw LoadError("unknown transition key \"" + key + "\"");
        }
    }
    // Gives "*" and an absent "from" the same empty name, so users of the transition have one case
    // to test.
    if (t.from == "*") t.from.clear();
    // Without a condition it would fire every frame.
    if (t.triggers.empty() && t.bools.empty() && !t.exitAtEnd)
        throw LoadError("the transition to \"" + t.to + "\" has no condition");
    v = std::move(t);
}

} // namespace rt
