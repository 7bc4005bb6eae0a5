/*
 * Translates event kinds to scene-data names and back by searching one shared table.
 */
#include "platform/ui/UiEvents.h"

#include <array>
#include <utility>

namespace rt {

namespace {
// A new kind needs a row here, or its name reads "?" and scene data cannot use it.
constexpr std::array<std::pair<UiEventKind, const char*>, 6> kNames{{
    {UiEventKind::PointerDown, "pointerDown"},
    {UiEventKind::PointerUp, "pointerUp"},
    {UiEventKind::Click, "click"},
    {UiEventKind::BeginDrag, "beginDrag"},
    {UiEventKind::Drag, "drag"},
    {UiEventKind::EndDrag, "endDrag"},
}};
} // namespace

// The match is exact, including case.
std::optional<UiEventKind> uiEventKindNamed(std::string_view name) {
    for (auto& [kind, text] : kNames)
        if (name == text) return kind;
    return std::nullopt;
}

const char* uiEventKindName(UiEventKind kind) {
    for (auto& [k, text] : kNames)
        if (k == kind) return text;
    return "?";
}

} // namespace rt
