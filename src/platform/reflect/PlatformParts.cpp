#include "platform/reflect/Registry.h"

namespace rt {

// Every part class of the runtime that scene data can name.
void registerPlatformParts(Registry& registry) {
    (void)registry;
}

} // namespace rt
