#pragma once
// Controllers and sound holders are reached through a static Ref to the one in the scene loaded
// now. After that scene ends the Ref reads empty; a reader then logs one line and goes without.
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/ScenePart.h"

namespace game {

void logMissingInstance(const rt::ScenePart& reader, std::string_view className);

template <class C>
C* instanceFor(const rt::Ref<C>& instance, const rt::ScenePart& reader, std::string_view className) {
    C* c = instance.get();
    if (!c || c->dying()) {
        logMissingInstance(reader, className);
        return nullptr;
    }
    return c;
}

} // namespace game
