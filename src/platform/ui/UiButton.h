#pragma once
// A button: a click on it runs onClick when the part is enabled, interactable, and its groups
// are interactable. A button that is not interactable still takes the click, so nothing
// behind or above it hears it.
#include "platform/core/ScenePart.h"
#include "platform/ui/BoundEvent.h"
#include "platform/ui/UiPointerHandler.h"

namespace rt {

class Schema;

class UiButton : public ScenePart, public UiPointerHandler {
public:
    bool interactable = true;
    BoundEvent onClick;

    bool takesUiEvent(UiEventKind kind) const override { return kind == UiEventKind::Click; }
    void uiEvent(const UiPointerEvent& event) override;
    bool selectable() const override { return true; }

    static void describe(Schema& s);
};

} // namespace rt
