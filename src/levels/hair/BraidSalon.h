#pragma once
// A braid salon's controller: the shared logic of BraidSalonCore with the salon's own traits and
// its own static instance, so that instance is a level2 or a level3.
#include "levels/hair/BraidSalonCore.h"
#include "platform/core/Ref.h"

namespace game {

template <class Derived, class Traits> class BraidSalon : public BraidSalonCore {
public:
    // The controller of the salon loaded now; written at onBegin, never cleared.
    static inline rt::Ref<Derived> instance;
    static rt::Ref<Derived> Instance() { return instance; }

    static const BraidTraits& values() { return Traits::values; }

    BraidSalon() : BraidSalonCore(Traits::values) {}

    void onBegin() override {
        instance = static_cast<Derived*>(this);
        open();
    }
};

} // namespace game
