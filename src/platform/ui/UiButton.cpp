#include "platform/ui/UiButton.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/ui/UiGate.h"

namespace rt {

void UiButton::uiEvent(const UiPointerEvent& event) {
    if (event.kind == UiEventKind::Click && interactable && uiGateFlagsAt(object()).interactable)
        onClick.invoke();
}

void UiButton::describe(Schema& s) {
    s.field("interactable", &UiButton::interactable).field("onClick", &UiButton::onClick);
}

} // namespace rt
