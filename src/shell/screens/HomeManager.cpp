/*
 * Runs the home screen's entrance and then its idle state. onBegin hides the fly-in objects and
 * starts a routine that launches them one by one; after the last delay it brings in the terms
 * panel, starts the ambient effects and decodes the level strings into locks and show groups.
 * Floating is driven from onFrame, which moves an object only once EnableFloating has recorded its
 * resting height. The key store carries the terms flag, the level strings and the chosen level
 * between scenes.
 */
#include "shell/screens/HomeManager.h"

#include <cmath>

#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "shell/helpers/AppLinks.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/IndexName.h"
#include "shell/helpers/LevelFlags.h"
#include "shell/sound/SettingsManager.h"

namespace game {

using EM = ExtensionMethods;

namespace {
constexpr float kIntroDelay = 0.3f;
constexpr float kIntroTime = 1.5f;
constexpr float kTermsTime = 0.4f;
constexpr float kParticlePeriod = 0.2f;
constexpr float kFloatAmplitude = 0.5f;
constexpr float kFloatSpeed = 2;

// The landing of fly-in object i.
rt::EaseCurve flyInEase(std::size_t i, bool isMenu) {
    // Outside the menu, objects 0, 1 and 9 land plainly, 2 springs and the others overshoot
    // slightly.
    if (isMenu || i == 0 || i == 1 || i == 9) return rt::EaseCurve::outCirc;
    return i == 2 ? rt::EaseCurve::outElastic : rt::EaseCurve::outBack;
}

// The object at its resting height plus the float's offset; x and z stay.
void floatAt(rt::SceneObject& obj, float restY, float t) {
    rt::Vec3 p = obj.position();
    // The height is computed from restY and not from the current y, so the offset never
    // accumulates. With amplitude 0.5 and speed 2, a rest of 3 swings between 2.5 and 3.5, once in
    // about 3.14 seconds.
    p.y = restY + kFloatAmplitude * std::sin(kFloatSpeed * t);
    obj.setPosition(p);
}
} // namespace

void HomeManager::onBegin() {
    if (isTitleAnim && Title) {
        // The title is shrunk to nothing at once so that it stays unseen during the 0.3 seconds
        // before AnimateIntro pops it up.
        Title->setLocalScale({0, 0, 0});
        // The resting height is taken here, before onFrame begins to shift the title.
        posY = Title->position().y;
        callLater("AnimateIntro", kIntroDelay);
    }
    if (!moveObjs.empty()) {
        // Both lists get one entry per fly-in object before the routine starts, because
        // EnableFloating and onFrame index them by the same i.
        floatYs.assign(moveObjs.size(), 0);
        isfloatAnim.assign(moveObjs.size(), false);
        EM::Active(moveObjs, false);
        if (termsPanel) termsPanel->setActive(false);
        startRoutine(flyIn());
    }
    particles.clear();
    if (particleP)
        for (int k = 0; k < particleP->childCount(); ++k)
            particles.emplace_back(&particleP->child(k).requirePart<rt::EffectEmitter>());
}

void HomeManager::AnimateIntro() {
    EM::popUp(*Title, 0, 1, kIntroTime);
}

rt::Routine HomeManager::flyIn() {
    for (std::size_t i = 0; i < moveObjs.size(); ++i) {
        // An object without a full set of entries is skipped without its delay, and the routine
        // goes on, so afterFlyIn still runs.
        if (!hasEntries(*this, "fly-in object", static_cast<long long>(i),
                        {{"startPoses", startPoses.size()},
                         {"animTimes", animTimes.size()},
                         {"nextMoveObjDelayies", nextMoveObjDelayies.size()}}))
            continue;
        if (!moveObjs[i] || !startPoses[i]) {
            rt::logLine(describeForFault() + ": fly-in object " + std::to_string(i) +
                        " or its marker is unset");
            continue;
        }
        flyInOne(i);
        // This waits for the object's delay, not its landing. With a delay of 0.2 and a flight of
        // 1 second, the next object starts while this one is still flying, and afterFlyIn can
        // likewise begin before the last landing.
        co_await rt::WaitSeconds(nextMoveObjDelayies[i]);
    }
    afterFlyIn();
}

void HomeManager::flyInOne(std::size_t i) {
    rt::SceneObject& marker = *startPoses[i];
    // The index travels with the method name so that EnableFloating knows which object it is
    // called for.
    EM::moveToEffectHome(*moveObjs[i], marker, marker, flyInEase(i, isMenu), animTimes[i], object(),
                         "EnableFloating", static_cast<int>(i));
}

void HomeManager::afterFlyIn() {
    rt::KeyStore& store = rt::runtime().keyStore();
    if (termsPanel && !termsPanelStartPos) {
        rt::logLine(describeForFault() + ": the terms panel has no marker to fly in from");
    } else if (termsPanel && store.readInt("Term", 0) == 0) {
        // The flag is stored as the panel starts to fly, so later visits find 1 and leave it
        // hidden. Without a marker the flag is not written, and the panel can still appear once
        // one is set.
        store.writeInt("Term", 1);
        EM::moveFromEffect(*termsPanel, *termsPanelStartPos, rt::EaseCurve::outCirc, kTermsTime);
    }
    // An empty list must not start the timer, as ParticleControl would have no index to draw.
    // Otherwise one random effect plays every 0.2 seconds.
    if (!particles.empty()) callRepeating("ParticleControl", kParticlePeriod, kParticlePeriod);
    LockControl();
}

void HomeManager::ParticleControl() {
    rt::at(particles, rt::randomInt(0, static_cast<int>(particles.size())))->play();
}

void HomeManager::EnableFloating(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= isfloatAnim.size()) {
        rt::logLine(describeForFault() + ": no fly-in object " + std::to_string(n) + " to float");
        return;
    }
    // The height at this moment becomes the centre of the float, so the object has to be at its
    // landing place when this is called.
    floatYs[n] = rt::at(moveObjs, n)->position().y;
    // Outside the menu, object 2, the one with the elastic landing, stays still.
    isfloatAnim[n] = isMenu || n != 2;
}

void HomeManager::onFrame() {
    float t = rt::gameClock().time();
    // All floating objects use the same clock value, so they rise and fall together.
    if (isTitleAnim && Title) floatAt(*Title, posY, t);
    for (std::size_t i = 0; i < isfloatAnim.size(); ++i)
        if (isfloatAnim[i] && moveObjs[i]) floatAt(*moveObjs[i], floatYs[i], t);
}

const HomeManager::Objects* HomeManager::showGroup(std::size_t level) const {
    // The groups are found by level index; level 4 and above give null, which LockControl logs and
    // passes over.
    const Objects* groups[] = {&showGroup0, &showGroup1, &showGroup2, &showGroup3};
    return level < std::size(groups) ? groups[level] : nullptr;
}

void HomeManager::LockControl() {
    if (locks.empty()) return;
    std::size_t levels = locks.size();
    // Without a stored string the default "1000" is decoded. The number of locks is passed along
    // because the loop below reads one flag per lock.
    levelStr = readLevelFlags("level", "1000", levels, isLockOpened);
    for (std::size_t i = 0; i < levels; ++i) {
        // Reward effects are optional: with 4 locks and no effects the count is taken as 4 and the
        // check passes. A list that has some effects but too few makes the later levels drop out,
        // lock display included.
        std::size_t effects = rewParticles.empty() ? levels : rewParticles.size();
        if (!hasEntries(*this, "level", static_cast<long long>(i),
                        {{"btns", btns.size()}, {"rewParticles", effects}}))
            continue;
        showLevelLock(*locks[i], *btns[i], isLockOpened[i]);
        if (isLockOpened[i] && !rewParticles.empty()) {
            rewParticles[i]->play();
            SettingsManager::RevealSnd();
        }
    }
    levelFinishStr = readLevelFlags("levelFin", "0000", levels, isLevelComplete);
    for (std::size_t i = 0; i < levels; ++i) {
        // Groups are only switched on here; an unfinished level's group keeps the state it has in
        // the scene.
        if (!isLevelComplete[i]) continue;
        const Objects* group = showGroup(i);
        if (!group) {
            rt::logLine(describeForFault() + ": level " + std::to_string(i) + " has no show group");
            continue;
        }
        EM::Active(*group, true);
    }
}

void HomeManager::LoadScene(int n) {
    // The level is stored before the scene opens so that "L1" can find it in the store.
    rt::runtime().keyStore().writeInt("Grade", n);
    rt::runtime().openScene("L1");
}

void HomeManager::ResetAndLoadMenu() {
    // This empties the whole store, not just the levels: "Term" reads 0 again, the level strings
    // return to their defaults on the next read, and the room picks of the hub go too.
    rt::runtime().keyStore().eraseAll();
}

void HomeManager::LearnMore() {
    openSettingLink("privacyPage");
}

void HomeManager::describe(rt::Schema& s) {
    using M = HomeManager;
    s.field("Title", &M::Title)
        .field("particleP", &M::particleP)
        .field("termsPanel", &M::termsPanel)
        .field("termsPanelStartPos", &M::termsPanelStartPos)
        .field("isTitleAnim", &M::isTitleAnim)
        .field("isMenu", &M::isMenu)
        .field("levelStr", &M::levelStr)
        .field("levelFinishStr", &M::levelFinishStr)
        .field("moveObjs", &M::moveObjs)
        .field("startPoses", &M::startPoses)
        .field("btns", &M::btns)
        .field("locks", &M::locks)
        .field("showGroup0", &M::showGroup0)
        .field("showGroup1", &M::showGroup1)
        .field("showGroup2", &M::showGroup2)
        .field("showGroup3", &M::showGroup3)
        .field("rewParticles", &M::rewParticles)
        .field("nextMoveObjDelayies", &M::nextMoveObjDelayies)
        .field("animTimes", &M::animTimes);
    // AnimateIntro, ParticleControl and EnableFloating are also called by these names from strings
    // above, so a rename has to change both places.
    s.method("AnimateIntro", &M::AnimateIntro)
        .method("ParticleControl", &M::ParticleControl)
        .method("EnableFloating", &M::EnableFloating)
        .method("LockControl", &M::LockControl)
        .method("LoadScene", &M::LoadScene)
        .method("ResetAndLoadMenu", &M::ResetAndLoadMenu)
        .method("LearnMore", &M::LearnMore);
}

} // namespace game
