/*
 * Keeps a group's alpha in range and combines the groups that act on an object by walking up its
 * parents.
 */
#include "platform/ui/UiGroup.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"

namespace rt {

float UiGroup::alpha() const {
    // Clamped on reading too, because describe registers the raw field, which scene data can fill
    // without setAlpha.
    return clamp01(alpha_);
}

void UiGroup::setAlpha(float a) {
    alpha_ = clamp01(a);
}

GroupEffect UiGroup::effectOn(const SceneObject& object) {
    GroupEffect e;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (UiGroup* g : o->getParts<UiGroup>()) {
            if (!g->enabled()) continue;
            // Nested groups of 0.5 and 0.5 leave 0.25.
            e.alpha *= g->alpha();
            e.interactable = e.interactable && g->interactable_;
            e.blocksPointer = e.blocksPointer && g->blocksPointer_;
            stop = stop || g->ignoreParentGroups_;
        }
        // Groups beside the one that ignores its parents have already been counted.
        if (stop) break;
    }
    return e;
}

void UiGroup::describe(Schema& s) {
    s.field("alpha", &UiGroup::alpha_)
        .field("interactable", &UiGroup::interactable_)
        .field("blocksPointer", &UiGroup::blocksPointer_)
        .field("ignoreParentGroups", &UiGroup::ignoreParentGroups_);
}

} // namespace rt
