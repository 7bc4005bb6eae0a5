#pragma once
// The contact table on a braid salon's brush tips: "brushCollider1".."brushCollider3" on a spot
// tagged "mask", every physics step they overlap, call brushRubbing1..3.
#include "levels/common/ContactTable.h"
#include "platform/core/SceneScript.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

class BraidSalonCore;

const ContactTable<BraidSalonCore>& braidContacts();

template <class Ctrl> class BraidCollider : public rt::SceneScript {
public:
    void onOverlapStay(rt::SceneObject& other) override {
        // The controller is looked for only when a row would fire.
        if (!braidContacts().matchesAny(ContactPhase::stay, object(), other)) return;
        if (Ctrl* c = instanceFor(Ctrl::instance, *this, Ctrl::values().className))
            braidContacts().dispatch(*c, ContactPhase::stay, object(), other);
    }
};

} // namespace game
