/*
 * Blinks by laying closing-eye frames over a face and hiding them again. onBegin finds the drawing
 * part and picks the frame set; the blink itself is a chain of routines, StartEyeBlink to
 * EyeCloseAnim to EyeOpenAnim and back, each starting the next. Because the chain has no outer
 * loop, stopAllRoutines ends it at whichever link is waiting. CloseEye breaks it and OpenEye joins
 * it again at the opening half.
 */
#include "shell/behaviours/EyeBlinkControl.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteView.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/FaceFrames.h"
#include "shell/helpers/IndexName.h"

namespace game {

namespace {

float nextDelay() {
    return rt::randomFloat(2, 3);
}

} // namespace

void EyeBlinkControl::onActivated() {
    if (!isScriptControl) return;
    // Clears a chain that may still be running, so that two don't blink over each other.
    stopAllRoutines();
    startRoutine(StartEyeBlink(nextDelay()));
}

void EyeBlinkControl::onBegin() {
    myImg = object().getPart<rt::UiImage>();
    mySpr = object().getPart<rt::SpriteView>();
    int set = myId;
    if (isEyeChange) {
        // The saved "Grade" replaces the myId set in the scene, and counts as 0 when it was never
        // stored.
        set = rt::runtime().keyStore().readInt("Grade", 0);
        myId = set;
    }
    InitEyeSetup(set);
    // The open eye belongs to the face beneath, so the overlay starts hidden.
    hideOverlay();
}

void EyeBlinkControl::onDeactivated() {
    if (!isScriptControl) return;
    // Hidden here because a blink cut off halfway would otherwise leave its frame on when the
    // object returns.
    hideOverlay();
    stopAllRoutines();
}

void EyeBlinkControl::InitEyeSetup(int n) {
    SetSprite(n);
    SetPosition(n);
    if (isBodyChange) SetBodySprite(n);
}

void EyeBlinkControl::SetSprite(int n) {
    // When frameSet finds no set for n, myId and curSprs keep their earlier values and blinking
    // goes on with the old frames.
    if (const FaceFrames* set = frameSet({&sprs0, &sprs1, &sprs2, &sprs3, &sprs4}, n, *this)) {
        myId = n;
        curSprs = *set;
    }
}

void EyeBlinkControl::SetPosition(int n) {
    // Markers are optional: with none the eyes stay where the scene put them.
    if (myPos.empty()) return;
    if (placeAtMarker(myPos, n, *this)) myId = n;
}

void EyeBlinkControl::SetBodySprite(int n) {
    if (bodySprs.empty() || !hasEntries(*this, "set", n, {{"bodySprs", bodySprs.size()}})) return;
    ExtensionMethods::SetSprite(*body, bodySprs[n], 100, true);
}

void EyeBlinkControl::showFrame(int k) {
    // A short set skips its missing frames: with two sprites, frame 2 changes nothing and frame 1
    // stays up through the closed phase.
    if (k >= static_cast<int>(curSprs.size())) return;
    // The overlay may be a UI image or a scene sprite, so each part found is switched on and given
    // the frame.
    if (myImg) {
        myImg->setEnabled(true);
        ExtensionMethods::SetSprite(object(), curSprs[k], 100, true);
    }
    if (mySpr) {
        mySpr->setEnabled(true);
        mySpr->setSprite(curSprs[k]);
    }
}

void EyeBlinkControl::hideOverlay() {
    if (myImg) myImg->setEnabled(false);
    if (mySpr) mySpr->setEnabled(false);
}

rt::Routine EyeBlinkControl::StartEyeBlink(float delay) {
    co_await rt::WaitSeconds(delay);
    startRoutine(EyeCloseAnim());
}

// The frames come at 0, 0.1 and 0.2 s, and the closed one holds for 0.2 s. Opening adds 0.15 s, so
// a whole blink takes about 0.55 s.
rt::Routine EyeBlinkControl::EyeCloseAnim() {
    showFrame(0);
    co_await rt::WaitSeconds(0.1f);
    showFrame(1);
    co_await rt::WaitSeconds(0.1f);
    showFrame(2);
    co_await rt::WaitSeconds(0.2f);
    startRoutine(EyeOpenAnim());
}

rt::Routine EyeBlinkControl::EyeOpenAnim() {
    showFrame(1);
    co_await rt::WaitSeconds(0.1f);
    showFrame(0);
    co_await rt::WaitSeconds(0.05f);
    hideOverlay();
    // Draws a new delay of 2 to 3 s for each blink, which keeps the rhythm uneven.
    startRoutine(StartEyeBlink(nextDelay()));
}

void EyeBlinkControl::CloseEye() {
    // The chain must stop first, or its next step would draw over the closed frame or hide it. The
    // eye then stays shut until OpenEye.
    stopAllRoutines();
    showFrame(2);
    isEyeClose = true;
}

void EyeBlinkControl::OpenEye() {
    isEyeClose = false;
    // EyeOpenAnim ends by scheduling the next blink, so opening the eye also resumes regular
    // blinking.
    startRoutine(EyeOpenAnim());
}

void EyeBlinkControl::describe(rt::Schema& s) {
    using C = EyeBlinkControl;
    s.field("isScriptControl", &C::isScriptControl)
        .field("isEyeChange", &C::isEyeChange)
        .field("isBodyChange", &C::isBodyChange)
        .field("isEyeClose", &C::isEyeClose)
        .field("myId", &C::myId)
        .field("body", &C::body)
        .field("myPos", &C::myPos)
        .field("sprs0", &C::sprs0)
        .field("sprs1", &C::sprs1)
        .field("sprs2", &C::sprs2)
        .field("sprs3", &C::sprs3)
        .field("sprs4", &C::sprs4)
        .field("bodySprs", &C::bodySprs)
        .field("myImg", &C::myImg)
        .field("mySpr", &C::mySpr)
        .field("curSprs", &C::curSprs);
    s.method("InitEyeSetup", &C::InitEyeSetup)
        .method("SetSprite", &C::SetSprite)
        .method("SetPosition", &C::SetPosition)
        .method("SetBodySprite", &C::SetBodySprite)
        .method("CloseEye", &C::CloseEye)
        .method("OpenEye", &C::OpenEye);
    s.routine("EyeCloseAnim", &C::EyeCloseAnim).routine("EyeOpenAnim", &C::EyeOpenAnim);
}

} // namespace game
