/*
 * Shows the words one at a time in a bubble that hides itself. onBegin prepares the order in
 * randAry and the bubble's full scale, and ShowDream depends on both. count walks through randAry
 * and is the only thing that moves from one word to the next.
 */
#include "shell/behaviours/DreamControl.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiText.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

using EM = ExtensionMethods;

void DreamControl::onBegin() {
    int n = static_cast<int>(words.size());
    randAry.assign(n, 0);
    EM::GenerateRandArray(randAry, n);
    // Read before any tween runs, while the scale is still the one set in the scene. Only x is
    // kept, so the bubble is shown with equal scale on all axes.
    dreamScale = dream->localScale().x;
    dream->setActive(false);
}

void DreamControl::onDeactivated() {
    if (dream && rt::countTweens(*dream) > 0) rt::stopTweens(*dream);
}

void DreamControl::ShowDream() {
    // Also catches a call before onBegin, when randAry does not yet match words, and keeps the
    // index below in range.
    if (words.empty() || randAry.size() != words.size()) {
        rt::logLine(object().path() + ": DreamControl has no words to show");
        return;
    }
    dreamTxt->setText(words[randAry[count]]);
    if (rt::countTweens(*dream) > 0) rt::stopTweens(*dream);
    if (!poses.empty()) {
        rt::SceneObject& place = *poses[rt::randomInt(0, static_cast<int>(poses.size()))];
        dream->setPosition(place.position());
        dream->setRotation(place.rotation());
    }
    // A stopped tween can leave the bubble at a partial size, so full scale is restored before
    // DreamShow.
    dream->setLocalScale({dreamScale, dreamScale, dreamScale});
    EM::DreamShow(*dream);
    // Wraps to the start of the same order: three words give 0, 1, 2, 0. The words are not
    // shuffled again.
    count = (count + 1) % static_cast<int>(words.size());
    callLater("HideDream", 1.4f);
}

void DreamControl::HideDream() {
    EM::DreamHide(*dream);
}

void DreamControl::describe(rt::Schema& s) {
    using C = DreamControl;
    s.field("dream", &C::dream)
        .field("dreamTxt", &C::dreamTxt)
        .field("words", &C::words)
        .field("poses", &C::poses)
        .field("count", &C::count)
        .field("dreamScale", &C::dreamScale)
        .field("randAry", &C::randAry);
    s.method("ShowDream", &C::ShowDream).method("HideDream", &C::HideDream);
}

} // namespace game
