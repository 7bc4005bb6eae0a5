#include "platform/ui/ChangeSignal.h"

namespace rt {

void ChangeSignal::emit() {
    if (firing_ || listeners_.empty()) return;
    struct Firing {
        bool& flag;
        explicit Firing(bool& f) : flag(f) { flag = true; }
        ~Firing() { flag = false; }
    } firing(firing_);
    // A copy: a listener may connect another.
    auto listeners = listeners_;
    for (auto& l : listeners) l();
}

} // namespace rt
