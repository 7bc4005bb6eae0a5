// The end of a kitchen scene: the tick that closes the decoration, the three bites and the
// level-up panel.
#include "levels/kitchen/Level3N/KitchenMoves.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "levels/kitchen/Level4N/Level4N.h"
#include "platform/runtime/Runtime.h"
#include "shell/helpers/ObjectParts.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {

constexpr int kBites = 3;

} // namespace

void Level3N::DecoDone() {
    trace("DecoDone done");
    decodonebtn->setActive(false);
    completion();
    if (inScene("level4"))
        if (Level4N* second = instanceFor(Level4N::instance, *this, "Level4N"))
            setHitBox(*second->cake, true);
    gridBtns->setActive(false);
    for (const ObjectRef& grid : decGrids) grid->setActive(false);
    // Nothing to hide when the scene has no such tag.
    if (auto found = rt::runtime().findAllWithTag("hairColor6")) {
        temp34.assign(found->begin(), found->end());
        for (const ObjectRef& o : temp34) o->setActive(false);
    }
    Knife33->setActive(true);
    slide(*Knife33, {2, -4.7f, 0});
    slide(*Bride, {1.89f, -2, 0});
    slide(*Groom, {-0.61f, -2.1f, 0});
}

void Level3N::EatFun() {
    startRoutine(eatCake());
}

// One bite. A tap with no bite left changes nothing.
rt::Routine Level3N::eatCake() {
    if (eatCount >= kBites || eatCount >= cakeEat->childCount()) co_return;
    setHitBox(*cakeEat, false);
    cakeEat->child(eatCount).setActive(false);
    fullScreenEffect->play();
    texteat->setActive(false);
    eatSound->play();
    co_await rt::WaitSeconds{1.9f};
    eatSound->stop();
    ++eatCount;
    trace("eatCake done");
    if (eatCount == kBites) {
        playSound(&SoundManager23::cakeEatSpeaksSound2);
        startRoutine(levelUpCal());
        co_return;
    }
    texteat->setActive(true);
    setHitBox(*cakeEat, true);
}

rt::Routine Level3N::levelUpCal() {
    co_await rt::WaitSeconds{2.5f};
    levelUpCall();
}

void Level3N::levelUpCall() {
    trace("levelUpCall done");
    completion();
    levelUp->setActive(true);
}

} // namespace game
