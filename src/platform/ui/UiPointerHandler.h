#pragma once
// A UI part that takes pointer events: UiButton and UiEventBinding; a toggle that flips on a
// click, a slider or scroll view that follows a drag would implement it too. An event goes to
// the nearest object, from the element under the pointer up to the root, with an enabled part
// that takes it; every such part on that object gets it, in part order. Nothing is sent to an
// inactive or dying object.
#include "platform/ui/UiEvents.h"

namespace rt {

class UiPointerHandler {
public:
    virtual bool takesUiEvent(UiEventKind kind) const = 0;
    virtual void uiEvent(const UiPointerEvent& event) = 0;

protected:
    ~UiPointerHandler() = default;
};

} // namespace rt
