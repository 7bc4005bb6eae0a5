/*
 * Drives a level menu whose per-button arrays share one index with btns. onBegin sizes the arrays,
 * the bob routine fills one entry a frame and raises its isReached flag, and onFrame moves just
 * the flagged buttons. Locks are read and shown once at begin, whether or not the animation is on.
 * A click drops the button's flag and opens its scene after a short wait.
 */
#include "shell/screens/MenuManager.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "shell/helpers/IndexName.h"
#include "shell/helpers/LevelFlags.h"
#include "shell/sound/SettingsManager.h"

namespace game {

namespace {
constexpr float kMinAmplitude = 0.2f;
constexpr float kMaxAmplitude = 0.25f;
constexpr float kOpenDelay = 0.3f;
} // namespace

void MenuManager::onBegin() {
    // Sized before the routine and onFrame index them; with the animation off, isReached stays
    // empty.
    if (isAnimationOn) {
        isReached.assign(btns.size(), false);
        posY.assign(btns.size(), 0);
        randRanges.assign(btns.size(), 0);
        randSpeeds.assign(btns.size(), 0);
        startRoutine(bob());
    }
    LockControl();
}

// One button a frame takes up its bob.
rt::Routine MenuManager::bob() {
    for (std::size_t n = 0; n < btns.size(); ++n) {
        // randomInt leaves out its upper bound, so the draw is 0 or 1. Without random mode, even
        // indexes get -1 and odd ones +1.
        if (isAnimationRandomMode)
            randSpeeds[n] = rt::randomInt(0, 2) == 0 ? 1.f : -1.f;
        else
            randSpeeds[n] = n % 2 == 1 ? 1.f : -1.f;
        randRanges[n] = rt::randomFloat(kMinAmplitude, kMaxAmplitude);
        posY[n] = btns[n]->position().y;
        // Raised last, once the speed, range and resting height are in place, because onFrame uses
        // all three as soon as it sees the flag.
        isReached[n] = true;
        co_await rt::WaitSeconds(0);
    }
}

void MenuManager::onFrame() {
    if (!isAnimationOn) return;
    float t = rt::gameClock().time();
    for (std::size_t n = 0; n < isReached.size(); ++n) {
        if (!isReached[n] || !btns[n]) continue;
        rt::Vec3 p = btns[n]->position();
        // Worked out from the resting height, not the current one, so the bob cannot drift. With a
        // height of 2, a range of 0.25 and a sine of 1, the button stands at 2.25.
        p.y = posY[n] + randRanges[n] * std::sin(randSpeeds[n] * t);
        btns[n]->setPosition(p);
    }
}

void MenuManager::LockControl() {
    if (locks.empty()) return;
    levelStr = readLevelFlags("level", "1000", locks.size(), isLockOpened);
    for (std::size_t i = 0; i < locks.size(); ++i) {
        // A lock with no button at its index is passed over, and the rest are still handled.
        if (!hasEntries(*this, "level", static_cast<long long>(i), {{"btns", btns.size()}})) continue;
        if (!isLockOpened[i]) rt::logLine(rt::toText(false));
        showLevelLock(*locks[i], *btns[i], isLockOpened[i]);
    }
}

void MenuManager::LoadLevel(int n) {
    if (!hasEntries(*this, "level", n, {{"levelNames", levelNames.size()}, {"btns", btns.size()}})) return;
    // The clicked button stops at its present height while the others go on bobbing.
    if (isAnimationOn && static_cast<std::size_t>(n) < isReached.size()) isReached[n] = false;
    SettingsManager::BtnClickSnd();
    startRoutine(openLevel(levelNames[n]));
}

rt::Routine MenuManager::openLevel(std::string scene) {
    co_await rt::WaitSeconds(kOpenDelay);
    rt::runtime().openScene(scene);
}

void MenuManager::describe(rt::Schema& s) {
    using M = MenuManager;
    s.field("levelStr", &M::levelStr)
        .field("isAnimationOn", &M::isAnimationOn)
        .field("isAnimationRandomMode", &M::isAnimationRandomMode)
        .field("levelNames", &M::levelNames)
        .field("btns", &M::btns)
        .field("locks", &M::locks);
    s.method("LockControl", &M::LockControl).method("LoadLevel", &M::LoadLevel);
}

} // namespace game
