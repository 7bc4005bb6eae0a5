/*
 * Combines the pointer flags of the enabled gates from an object up to the root; one refusal is
 * enough to clear a flag.
 */
#include "platform/ui/UiGate.h"

#include "platform/core/SceneObject.h"

namespace rt {

UiGateFlags uiGateFlagsAt(const SceneObject& object) {
    UiGateFlags flags;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        bool last = false;
        for (const auto& p : o->parts()) {
            auto* gate = dynamic_cast<const UiGate*>(p.get());
            if (!gate || !p->enabled() || p->dying()) continue;
            flags.interactable = flags.interactable && gate->interactable();
            flags.blocksPointer = flags.blocksPointer && gate->blocksPointer();
            last = last || gate->ignoreParentGroups();
        }
        // Checked after all parts of the object, so its other gates still count.
        if (last) break;
    }
    return flags;
}

} // namespace rt
