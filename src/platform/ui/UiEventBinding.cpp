/*
 * Reports which pointer events the entries want, runs the matching entries, and reads each entry
 * from its JSON object.
 */
#include "platform/ui/UiEventBinding.h"

#include <algorithm>

#include "platform/reflect/Schema.h"

namespace rt {

// Without a matching entry this part takes nothing, so the search for a taker can go on to the
// parent object.
bool UiEventBinding::takesUiEvent(UiEventKind kind) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [kind](const UiEventEntry& e) { return e.event == kind; });
}

void UiEventBinding::uiEvent(const UiPointerEvent& event) {
    // By index: a call may change the entries.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].event == event.kind) entries_[i].listeners.invoke();
}

void UiEventBinding::describe(Schema& s) {
    s.field("entries", &UiEventBinding::entries_);
}

void FieldCodec<UiEventEntry>::read(UiEventEntry& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("event") || !j["event"].is_string())
        badField("{\"event\": name, \"listeners\": [...]}", j);
    // A misspelt key stops the load instead of being dropped silently.
    for (auto& [key, value] : j.items())
        if (key != "event" && key != "listeners") throw LoadError("unknown entry key \"" + key + "\"");
    std::optional<UiEventKind> kind = uiEventKindNamed(j["event"].get<std::string>());
    if (!kind) throw LoadError("unknown event \"" + j["event"].get<std::string>() + "\"");
    v.event = *kind;
    // Emptied first, so that an entry without "listeners" keeps no calls from an earlier read.
    v.listeners = {};
    if (j.contains("listeners")) FieldCodec<BoundEvent>::read(v.listeners, j["listeners"], ctx);
}

} // namespace rt
