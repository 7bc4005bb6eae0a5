/*
 * Loops mouth frames from the current set while a line is spoken. InitLipSetup finds the image and
 * picks set 0; SetSprite and SetPosition then change the frames and the place separately.
 * StartAnim and StopAnimation drive the endless StartLipAnim routine, which reads curSprs at every
 * frame, so a new set shows from the next frame on.
 */
#include "shell/behaviours/LipControl.h"

#include <utility>

#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/FaceFrames.h"

namespace game {

namespace {

// One talking cycle: frame and how long it shows.
constexpr std::pair<int, float> kTalk[] = {{0, 0.1f}, {1, 0.1f}, {2, 0.2f}, {1, 0.1f}, {0, 0.05f}};

} // namespace

void LipControl::onBegin() {
    InitLipSetup();
    rt::logLine("LipStart");
}

void LipControl::InitLipSetup() {
    myImg = object().getPart<rt::UiImage>();
    curSprs = sprs0;
    myId = 0;
    SetPosition(0);
}

void LipControl::SetSprite(int n) {
    myId = n;
    // A null result leaves the earlier frames in use.
    if (const FaceFrames* set = frameSet({&sprs0, &sprs1, &sprs2, &sprs3, &sprs4}, n, *this)) curSprs = *set;
}

void LipControl::SetPosition(int n) {
    if (myPos.empty()) return;
    // myId follows only when the marker placement succeeds.
    if (placeAtMarker(myPos, n, *this)) myId = n;
}

void LipControl::StartAnim() {
    if (!isScriptControl) return;
    // Ends a cycle already running, so two loops never write the sprite in turn.
    stopAllRoutines();
    startRoutine(StartLipAnim(0));
}

void LipControl::StopAnimation() {
    if (!isScriptControl) return;
    showFrame(0);
    stopAllRoutines();
}

void LipControl::showFrame(int k) {
    ExtensionMethods::SetSprite(object(), rt::at(curSprs, k), 100, true);
}

// Each cycle begins again as the first did: a frame's wait, then the five frames.
rt::Routine LipControl::StartLipAnim(float /*delay*/) {
    // Has no exit of its own; it runs until its routine is stopped.
    for (;;) {
        co_await rt::WaitSeconds(0);
        myImg->setEnabled(true);
        // The five waits add up to 0.55 s: 0.1 + 0.1 + 0.2 + 0.1 + 0.05, with frame 2 held
        // longest.
        for (auto [frame, seconds] : kTalk) {
            showFrame(frame);
            co_await rt::WaitSeconds(seconds);
        }
    }
}

void LipControl::describe(rt::Schema& s) {
    using C = LipControl;
    s.field("isScriptControl", &C::isScriptControl)
        .field("myId", &C::myId)
        .field("myPos", &C::myPos)
        .field("sprs0", &C::sprs0)
        .field("sprs1", &C::sprs1)
        .field("sprs2", &C::sprs2)
        .field("sprs3", &C::sprs3)
        .field("sprs4", &C::sprs4)
        .field("myImg", &C::myImg)
        .field("curSprs", &C::curSprs);
    s.method("InitLipSetup", &C::InitLipSetup)
        .method("SetSprite", &C::SetSprite)
        .method("SetPosition", &C::SetPosition)
        .method("StartAnim", &C::StartAnim)
        .method("StopAnimation", &C::StopAnimation);
}

} // namespace game
