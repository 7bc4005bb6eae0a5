#pragma once
// A button: a click on it runs onClick when the part is enabled, interactable, and its groups
// are interactable. A button that is not interactable still takes the click, so nothing
// above it hears it.
#include "platform/core/ScenePart.h"
#include "platform/ui/BoundEvent.h"
#include "platform/ui/UiPointerHandler.h"

namespace rt {

class Schema;

class UiButton : public ScenePart, public UiPointerHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    BoundEvent& onClick() { return onClick_; }
    const BoundEvent& onClick() const { return onClick_; }

    bool takesUiEvent(UiEventKind kind) const override { return kind == UiEventKind::Click; }
    void uiEvent(const UiPointerEvent& event) override;

    static void describe(Schema& s);

private:
    bool interactable_ = true;
    BoundEvent onClick_;
};

} // namespace rt
