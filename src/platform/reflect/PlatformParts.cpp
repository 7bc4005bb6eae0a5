#include "platform/reflect/Registry.h"

#include "platform/draw/ViewCamera.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEventBinding.h"

namespace rt {

// Every part class of the runtime that scene data can name.
void registerPlatformParts(Registry& registry) {
    registry.add<ViewCamera>("ViewCamera");
    registry.add<HitBox>("HitBox");
    registry.add<HitCircle>("HitCircle");
    registry.add<PhysicsBody2D>("PhysicsBody2D");
    registry.add<UiButton>("UiButton");
    registry.add<UiEventBinding>("UiEventBinding");
}

} // namespace rt
