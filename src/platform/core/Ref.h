#pragma once
// Weak, generation-checked handles to scene objects and parts. A Ref reads empty once its
// target is removed, so nothing ever dangles; dereferencing an empty Ref is a scene fault.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Fault.h"

namespace rt {

// Anything a Ref can point at. The slot is freed (and its generation bumped) on destruction.
class Handled {
public:
    Handled();
    Handled(const Handled&);
    Handled& operator=(const Handled&) { return *this; }
    virtual ~Handled();

    uint32_t handleIndex() const { return index_; }
    uint32_t handleGeneration() const { return generation_; }
    // True from the destroy call on; the target stays readable until it is removed.
    bool dying() const { return dying_; }
    virtual std::string describeForFault() const = 0;

private:
    friend class World;
    void markDying() { dying_ = true; }
    uint32_t index_;
    uint32_t generation_;
    bool dying_ = false;
};

namespace handles {
Handled* lookup(uint32_t index, uint32_t generation);
}

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            index_ = target->handleIndex();
            generation_ = target->handleGeneration();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    // The target, or null once it is removed.
    T* get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(handles::lookup(index_, generation_));
    }
    // Present and not being destroyed.
    bool alive() const {
        T* t = get();
        return t && !t->dying();
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    void reset() { index_ = generation_ = 0; }

    template <class U> Ref<U> as() const { return Ref<U>(dynamic_cast<U*>(get())); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T& deref() const {
        T* t = get();
        if (!t) fault("empty reference");
        return *t;
    }
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

} // namespace rt
