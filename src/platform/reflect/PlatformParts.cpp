#include "platform/reflect/Registry.h"

#include "platform/draw/ViewCamera.h"

namespace rt {

// Every part class of the runtime that scene data can name.
void registerPlatformParts(Registry& registry) {
    registry.add<ViewCamera>("ViewCamera");
}

} // namespace rt
