#pragma once
// The value-changed event of a UI control: called synchronously on every change of the stored
// value, never from inside itself (a write made by a listener is stored, not announced again).
// The control's scene-data listeners (its "onValueChanged") run after the C++ ones, under the
// same rule.
#include <functional>
#include <vector>

#include "platform/core/Value.h"

namespace rt {

class BoundEvent;

class ChangeSignal {
public:
    ChangeSignal() = default;
    // A copied control starts without listeners: they belong to the original.
    ChangeSignal(const ChangeSignal&) {}
    ChangeSignal& operator=(const ChangeSignal&) { return *this; }

    void connect(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void disconnectAll() { listeners_.clear(); }
    void emit();
    void emit(const BoundEvent& bound, const Value& newValue);

private:
    std::vector<std::function<void()>> listeners_;
    bool firing_ = false;
};

} // namespace rt
