/*
 * Routes stay contacts of the three brush colliders with "mask" objects to brushRubbing1, 2 and 3,
 * handing over the touched object as the spot. The table is a function-local static, so it is
 * built at the first call and shared by later ones.
 */
#include "levels/common/ContactTable.h"
#include "levels/hair/BraidCollider.h"
#include "levels/hair/BraidSalonCore.h"

namespace game {

const ContactTable<BraidSalonCore>& braidContacts() {
    using rt::SceneObject;
    constexpr auto stay = ContactPhase::stay;
    constexpr auto tag = MatchBy::tag;
    static const ContactTable<BraidSalonCore> table(
        {
            {stay, "brushCollider1", tag, "mask",
             [](BraidSalonCore& c, SceneObject&, SceneObject& o) { c.brushRubbing1(o); }},
            {stay, "brushCollider2", tag, "mask",
             [](BraidSalonCore& c, SceneObject&, SceneObject& o) { c.brushRubbing2(o); }},
            {stay, "brushCollider3", tag, "mask",
             [](BraidSalonCore& c, SceneObject&, SceneObject& o) { c.brushRubbing3(o); }},
        },
        [](BraidSalonCore& c) { c.handIndi->setActive(false); });
    return table;
}

} // namespace game
