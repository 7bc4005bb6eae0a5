/*
 * Shows one girl's items out of several lists and gives the two lip objects her sprites. onBegin
 * publishes the instance and calls changeGirlSprites, which can be called again after the stored
 * number changes. The number comes from the key store each time, and the girlSelected field is
 * overwritten with it.
 */
#include "shell/hub/girlItems.h"

#include <string>

#include "platform/core/Index.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteView.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/IndexName.h"

namespace game {

void girlItems::onBegin() {
    const std::string& scene = rt::runtime().activeSceneName();
    // Has to come before changeGirlSprites, which reads the key back: these two scenes begin with
    // girl 0.
    if (scene == "Level 2" || scene == "Level 3") rt::runtime().keyStore().writeInt("girlSelected", 0);
    instance = this;
    changeGirlSprites();
}

void girlItems::changeGirlSprites() {
    girlSelected = storedIndex(
        "girlSelected", {hair.size(), shades.size(), dress.size(), lipOpen.size(), lipClose.size()}, *this);
    for (auto* items : {&hair, &shades, &dress}) {
        // The whole list goes off before her item goes on; the other way round hers would be
        // switched off too.
        ExtensionMethods::Active(*items, false);
        rt::at(*items, girlSelected)->setActive(true);
    }
    // lips is indexed by mouth, not by girl, so it is not among the sizes above and needs two
    // entries of its own.
    rt::at(lips, 0)->requirePart<rt::SpriteView>().setSprite(rt::at(lipOpen, girlSelected));
    rt::at(lips, 1)->requirePart<rt::SpriteView>().setSprite(rt::at(lipClose, girlSelected));
    // Must follow the loop, which has just switched this hair on.
    if (rt::runtime().activeSceneName() == "Level1Part1") rt::at(hair, girlSelected)->setActive(false);
}

void girlItems::describe(rt::Schema& s) {
    using C = girlItems;
    s.field("girlSelected", &C::girlSelected)
        .field("hair", &C::hair)
        .field("shades", &C::shades)
        .field("dress", &C::dress)
        .field("lips", &C::lips)
        .field("lipOpen", &C::lipOpen)
        .field("lipClose", &C::lipClose);
    s.method("changeGirlSprites", &C::changeGirlSprites);
}

} // namespace game
