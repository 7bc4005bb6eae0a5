/*
 * Runs the connected C++ listeners, then the bound scene-data ones; a flag drops any emit made
 * while one is running.
 */
#include "platform/ui/ChangeSignal.h"

#include "platform/ui/BoundEvent.h"

namespace rt {

void ChangeSignal::emit() {
    static const BoundEvent none;
    emit(none, {});
}

void ChangeSignal::emit(const BoundEvent& bound, const Value& newValue) {
    if (firing_ || (listeners_.empty() && bound.listeners.empty())) return;
    // Clears the flag even when a listener throws, so later changes are still announced.
    struct Firing {
        bool& flag;
        explicit Firing(bool& f) : flag(f) { flag = true; }
        ~Firing() { flag = false; }
    } firing(firing_);
    // A copy: a listener may connect another.
    auto listeners = listeners_;
    for (auto& l : listeners) l();
    bound.invoke(newValue);
}

} // namespace rt
