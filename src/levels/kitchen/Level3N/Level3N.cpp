// The controller's core: the phase choice at begin, the completion with its praise bubble, the
// stars of the progress bar and the scene buttons.
#include "levels/kitchen/Level3N/Level3N.h"

#include "levels/common/ProgressBar.h"
#include "levels/common/ToolParts.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {

constexpr int kPraiseVariants = 8;

// What Reply clears, in this order, before the scene starts again.
const char* const kReplyKeys[] = {"Level2",   "OvenDone",  "OvenDone4",  "Level5",     "Level6",
                                  "Level6NN", "cakeBaked", "Level2Cake", "Level3Cake", "Level5Cake"};

int storedInt(const char* key) {
    return rt::runtime().keyStore().readInt(key, 0);
}

} // namespace

void Level3N::onCreate() {
    instance = this;
    rt::gameClock().setTimeScale(1);
}

void Level3N::onBegin() {
    rt::gameClock().setTimeScale(1);
    if (inScene("level3")) {
        if (storedInt("Level3Cake") == 1) {
            trace("second phase");
            secondWorking();
        } else {
            trace("first phase");
            playSound(&SoundManager23::putAllAccessry);
            firstWorking();
        }
    }
    if (inScene("level4")) {
        if (storedInt("Level2Cake") != 0) {
            trace("second phase");
            showDogh();
        } else {
            trace("first phase");
            startRoutine(bowlCome2());
        }
    }
    if (inScene("level5")) {
        if (storedInt("Level5Cake") != 0) {
            trace("second phase");
            makeIceCream();
        } else {
            trace("first phase");
            Bowl->setActive(false);
            startRoutine(bowlCome3());
            parentOf(*MachineJug).setActive(true);
            playSound(&SoundManager23::putAllAccessry);
        }
    }
}

void Level3N::completion() {
    const int effects = static_cast<int>(fullEffect.size());
    rt::at(fullEffect, rt::randomInt(0, effects))->play();
    waterSound->stop();
    powderound->stop();
    playSound(&SoundManager23::ApplySound);
    Dialogue->setActive(true);
    for (int i = 0; i < kPraiseVariants; ++i) Dialogue->child(i).setActive(false);
    startRoutine(DialogueWait());
}

// Each completion runs its own timeline; none is cancelled, so an earlier one may hide the
// bubble of a later one.
rt::Routine Level3N::DialogueWait() {
    co_await rt::WaitSeconds{1};
    Dialogue->child(rt::randomInt(0, kPraiseVariants)).setActive(true);
    co_await rt::WaitSeconds{2};
    Dialogue->setActive(false);
    for (int i = 0; i < kPraiseVariants; ++i) Dialogue->child(i).setActive(false);
}

// The stars light with the bar and go out only with the bar's object.
void Level3N::progressStars() {
    lightStars(*statusSlider);
}

void Level3N::Reply() {
    for (const char* key : kReplyKeys) rt::runtime().keyStore().writeInt(key, 0);
    openSceneLogged(rt::runtime().activeSceneName());
}

void Level3N::home() {
    openSceneLogged("selection1");
}

void Level3N::LoadNextLevel(std::string LevelName) {
    openSceneLogged(LevelName);
}

SoundManager23* Level3N::sounds() {
    return instanceFor(SoundManager23::instance, *this, "SoundManager23");
}

void Level3N::playSound(rt::Ref<rt::SoundSource> SoundManager23::*source) {
    if (SoundManager23* s = sounds()) (s->*source)->play();
}

void Level3N::stopSound(rt::Ref<rt::SoundSource> SoundManager23::*source) {
    if (SoundManager23* s = sounds()) (s->*source)->stop();
}

void Level3N::openSceneLogged(const std::string& scene) {
    trace("open " + scene);
    rt::runtime().openScene(scene);
}

void Level3N::trace(const std::string& what) {
    rt::logLine("Level3N: " + what);
}

bool Level3N::inScene(const char* name) {
    return rt::runtime().activeSceneName() == name;
}

} // namespace game
