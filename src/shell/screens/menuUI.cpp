/*
 * Runs the menu's fish, touch ripple, exit notice and buttons. A repeating call spawns swarms, and
 * each fish is given its own end at birth, so nothing here keeps track of them. onFrame polls the
 * pointer and the back key; the key shows the exit panel through a routine that is restarted by
 * name, while quitting itself is left to exit().
 */
#include "shell/screens/menuUI.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/Index.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/input/BackKey.h"
#include "platform/input/PointerInput.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "shell/helpers/AppLinks.h"
#include "shell/helpers/DragHelpers.h"

namespace game {

namespace {
constexpr float kFirstSwarm = 2;
// Swarms come at 2, 9, 16 s and so on, each with five back and five front fish. A life of 17 s
// lets three swarms overlap, so about 30 fish are out at once.
constexpr float kSwarmPeriod = 7;
constexpr int kSwarmSize = 5;
constexpr float kFishLife = 17;
// x in [min, max), y in [0, 4): whole units.
constexpr int kBackMinX = 5, kBackMaxX = 10;
// The front swarm's range is empty, so every front fish starts at its lower bound.
constexpr int kFrontMinX = -4, kFrontMaxX = -5;
constexpr int kMinY = 0, kMaxY = 4;
constexpr float kExitShown = 3;
constexpr float kRateCross = 0.8f;
} // namespace

void menuUI::onBegin() {
    // Brings the game clock to normal speed before the fish timer is set.
    rt::gameClock().setTimeScale(1);
    callRepeating("Fishes", kFirstSwarm, kSwarmPeriod);
    rt::runtime().keyStore().writeInt("AdsCounter", 0);
}

void menuUI::Fishes() {
    for (int i = 0; i < kSwarmSize; ++i) spawnFish(BackFishes, kBackMinX, kBackMaxX);
    for (int i = 0; i < kSwarmSize; ++i) spawnFish(frontFishes, kFrontMinX, kFrontMaxX);
}

void menuUI::spawnFish(const std::vector<rt::ObjectTemplate>& from, int minX, int maxX) {
    // The upper bound is left out of the draw, so the index runs from 0 to size - 1; the list
    // needs at least one template.
    const rt::ObjectTemplate& fish = rt::at(from, rt::randomInt(0, static_cast<int>(from.size())));
    // Whole-number draws: a back fish gets x from 5 to 9 and y from 0 to 3.
    float x = static_cast<float>(rt::randomInt(minX, maxX));
    float y = static_cast<float>(rt::randomInt(kMinY, kMaxY));
    rt::SceneObject& copy = rt::runtime().spawn(*fish, {x, y, 0});
    temp = &copy;
    rt::runtime().destroyAfter(copy, kFishLife);
}

void menuUI::onFrame() {
    if (rt::pointerInput().pressedThisFrame()) {
        rt::SceneObject& at = ripple->object();
        // Moved before it plays, so the effect starts at the touch and not at the previous one.
        at.setPosition(pointerWorld());
        ripple->play();
        at.requirePart<rt::SoundSource>().play();
    }
    if (rt::backKey().held()) {
        // held() can be true for many frames, and each one restarts the routine, so the 3 s count
        // from the last frame with the key down. Without the stop, an earlier run would hide the
        // panel too soon.
        stopRoutineByName("Exit2");
        startRoutineByName("Exit2");
    }
}

rt::Routine menuUI::Exit2() {
    exitPanel->setActive(true);
    co_await rt::WaitSeconds(kExitShown);
    exitPanel->setActive(false);
}

void menuUI::rateusback() {
    // Sets the animator's flag first and leaves the panel active for another 0.8 s; deactivating
    // it at once would cut the animation off.
    rateusAnim->setBool("GameOverBack", true);
    startRoutineByName("rateusCross");
}

rt::Routine menuUI::rateusCross() {
    co_await rt::WaitSeconds(kRateCross);
    rateus->setActive(false);
}

void menuUI::main() {
    rt::runtime().openScene("Selection");
}

void menuUI::Rate() {
    openAppPage("storeDetailsPrefix");
}

void menuUI::MoreGame() {
    openSettingLink("developerPage");
}

void menuUI::exit() {
    rt::quitApp();
}

void menuUI::describe(rt::Schema& s) {
    using M = menuUI;
    s.field("BackFishes", &M::BackFishes)
        .field("frontFishes", &M::frontFishes)
        .field("ripple", &M::ripple)
        .field("rateusAnim", &M::rateusAnim)
        .field("rateus", &M::rateus)
        .field("exitPanel", &M::exitPanel);
    s.method("Fishes", &M::Fishes)
        .method("rateusback", &M::rateusback)
        .method("main", &M::main)
        .method("Rate", &M::Rate)
        .method("MoreGame", &M::MoreGame)
        .method("exit", &M::exit);
    // Registered as routines under the same names that startRoutineByName and stopRoutineByName
    // use above.
    s.routine("Exit2", &M::Exit2).routine("rateusCross", &M::rateusCross);
}

} // namespace game
