/*
 * Passes a click on to onClick only when the button's own flag and the combined flag of its groups
 * both allow it.
 */
#include "platform/ui/UiButton.h"

#include "platform/reflect/Schema.h"
#include "platform/ui/UiGroup.h"

namespace rt {

void UiButton::uiEvent(const UiPointerEvent& event) {
    if (event.kind == UiEventKind::Click && interactable_ && UiGroup::effectOn(object()).interactable)
        onClick_.invoke();
}

void UiButton::describe(Schema& s) {
    s.field("interactable", &UiButton::interactable_).field("onClick", &UiButton::onClick_);
}

} // namespace rt
