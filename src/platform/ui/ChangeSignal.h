#pragma once
// The value-changed event of a UI control: called synchronously on every change of the stored
// value, never from inside itself (a write made by a listener is stored, not announced again).
#include <functional>
#include <vector>

namespace rt {

class ChangeSignal {
public:
    ChangeSignal() = default;
    // A copied control starts without listeners: they belong to the original.
    ChangeSignal(const ChangeSignal&) {}
    ChangeSignal& operator=(const ChangeSignal&) { return *this; }

    void connect(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void disconnectAll() { listeners_.clear(); }
    void emit();

private:
    std::vector<std::function<void()>> listeners_;
    bool firing_ = false;
};

} // namespace rt
