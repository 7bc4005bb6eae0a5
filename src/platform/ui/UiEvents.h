#pragma once
// The UI pointer events and what travels with them.
#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace rt {

enum class UiEventKind { PointerDown, PointerUp, Click, BeginDrag, Drag, EndDrag };

struct UiPointerEvent {
    UiEventKind kind;
    Vec2 screen;      // the pointer now, in pixels
    Vec2 screenDelta; // since the last frame
    Vec3 world;       // the pointer's world point (depth 0)
};

// "pointerDown", "pointerUp", "click", "beginDrag", "drag", "endDrag", as scene data writes them.
std::optional<UiEventKind> uiEventKindNamed(std::string_view name);
const char* uiEventKindName(UiEventKind kind);

} // namespace rt
