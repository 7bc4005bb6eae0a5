/*
 * Steps an object through a list of sprites, one per tap, and invokes OnComplete at the last.
 * StartClick opens it for taps, either from onBegin or by a call from outside, and MyClick ignores
 * taps before that and after completion. Since the counter goes back to 0 at the end, StartClick
 * can run the same row again.
 */
#include "kit/MyClickControl.h"

#include "kit/KitStep.h"
#include "platform/core/Index.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

using EM = ExtensionMethods;

void MyClickControl::onBegin() {
    // Touch is off until StartClick makes the object visible and touchable.
    EM::EnableDrag(object(), false);
    if (defaultStart) StartClick();
}

void MyClickControl::StartClick() {
    object().setActive(true);
    if (defaultStart) KitStep::popIn(object());
    EM::VisibleObj(object(), true);
    if (arrow) EM::SetPositionAndVisible(*arrow, object(), true);
    isClickable = true;
}

void MyClickControl::MyClick() {
    if (!isClickable) return;
    if (doneBtn) doneBtn->setActive(true);
    KitStep::sceneSound().drop();
    // count is the sprite to show now, so it is raised afterwards. With three sprites, taps show
    // 0, 1 and 2, and the third raises count to 3 and completes.
    EM::SetSprite(object(), rt::at(sprs, count), 100, true);
    ++count;
    if (count < static_cast<int>(sprs.size())) return;
    if (arrow) arrow->setActive(false);
    // The state is reset before OnComplete, so a handler that calls StartClick is not undone by
    // these lines.
    count = 0;
    isClickable = false;
    EM::EnableDrag(object(), false);
    OnComplete.invoke();
}

void MyClickControl::LevelFinished1() {
    KitStep::levelFinished(KitStep::sceneSound(), nextBtn, moreBtn, hAd);
}

void MyClickControl::describe(rt::Schema& s) {
    using C = MyClickControl;
    s.field("arrow", &C::arrow)
        .field("hand", &C::hand)
        .field("nextBtn", &C::nextBtn)
        .field("doneBtn", &C::doneBtn)
        .field("moreBtn", &C::moreBtn)
        .field("hAd", &C::hAd)
        .field("defaultStart", &C::defaultStart)
        .field("isClickable", &C::isClickable)
        .field("sprs", &C::sprs)
        .field("OnComplete", &C::OnComplete)
        .field("count", &C::count);
    s.method("StartClick", &C::StartClick)
        .method("MyClick", &C::MyClick)
        .method("LevelFinished1", &C::LevelFinished1);
}

} // namespace game
