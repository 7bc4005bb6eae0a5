#pragma once

namespace rt {
class Runtime;
// Installs the runtime's frame services in their fixed order (see Services.cpp).
void installServices(Runtime& runtime);
} // namespace rt
