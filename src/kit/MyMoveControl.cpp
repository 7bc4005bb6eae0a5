/*
 * Moves its own object between two markers over a set time and invokes OnComplete on arrival,
 * starting by itself only when defaultStart is set.
 */
#include "kit/MyMoveControl.h"

#include "kit/KitStep.h"
#include "platform/core/Log.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

void MyMoveControl::onBegin() {
    if (defaultStart) StartMove();
}

void MyMoveControl::StartMove() {
    // Both markers are used without a test and must be set. The last argument names the method
    // called on arrival, so it must match the name registered in describe.
    ExtensionMethods::moveTo(object(), *startPos, *endPos, time, object(), "Invoke");
}

void MyMoveControl::Invoke() {
    rt::logLine("Innn");
    OnComplete.invoke();
}

void MyMoveControl::LevelFinished1() {
    KitStep::levelFinished(KitStep::sceneSound(), nextBtn, moreBtn, hAd);
}

void MyMoveControl::describe(rt::Schema& s) {
    using C = MyMoveControl;
    s.field("nextBtn", &C::nextBtn)
        .field("moreBtn", &C::moreBtn)
        .field("doneBtn", &C::doneBtn)
        .field("hAd", &C::hAd)
        .field("startPos", &C::startPos)
        .field("endPos", &C::endPos)
        .field("defaultStart", &C::defaultStart)
        .field("myId", &C::myId)
        .field("time", &C::time)
        .field("OnComplete", &C::OnComplete);
    // StartMove is registered as well, so that a move without defaultStart can be started by name.
    s.method("StartMove", &C::StartMove)
        .method("Invoke", &C::Invoke)
        .method("LevelFinished1", &C::LevelFinished1);
}

} // namespace game
