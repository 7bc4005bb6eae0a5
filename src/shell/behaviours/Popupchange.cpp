/*
 * Steps through characterOrder one call at a time, handing the typewriter the speaker's lips and
 * the popup the speaker's sprite. Both arrays are checked together, so lips and bubble change as a
 * pair or not at all.
 */
#include "shell/behaviours/Popupchange.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "shell/behaviours/Typewritter.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/IndexName.h"

namespace game {

void Popupchange::checkCharacter() {
    if (charcount < 0 || charcount >= static_cast<int>(characterOrder.size())) return;
    int c = characterOrder[static_cast<std::size_t>(charcount)];
    // Counted before the speaker check, so a bad entry still uses up its line: with two characters
    // and order 0, 9, 1, the second call keeps 0 and the third sets 1.
    ++charcount;
    // A speaker the arrays do not hold keeps the current one.
    if (!hasEntries(*this, "speaker", c, {{"lips", lips.size()}, {"popupSpr", popupSpr.size()}})) return;
    type->lipCtrl = lips[static_cast<std::size_t>(c)];
    ExtensionMethods::SetSprite(*popup, popupSpr[static_cast<std::size_t>(c)], 100, true);
}

void Popupchange::describe(rt::Schema& s) {
    using C = Popupchange;
    s.field("popup", &C::popup)
        .field("lips", &C::lips)
        .field("popupSpr", &C::popupSpr)
        .field("characterOrder", &C::characterOrder)
        .field("charcount", &C::charcount)
        .field("type", &C::type);
    s.method("checkCharacter", &C::checkCharacter);
}

} // namespace game
