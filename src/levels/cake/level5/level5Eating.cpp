// The decorated cake eaten in three bites, then the level-up panel; the bomb blows the cake away
// and retry brings it back.
#include "levels/cake/level5/level5.h"
#include "levels/common/LevelUpPanel.h"
#include "levels/common/ToolParts.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"

namespace game {

namespace {

constexpr int kBites = 3;
constexpr float kBiteTime = 1.9f;

} // namespace

void level5::EatFun() {
    startRoutine(eatCake());
}

// eatCount is both the index of the piece to hide and the number of bites finished. The bites hide
// children 0, 1 and 2; after the third the count is 3 and the level-up follows.
rt::Routine level5::eatCake() {
    // Off for the whole 1.9 s bite, because eatCount rises only after the wait and a second tap
    // would hide the same piece again.
    setHitBox(*cakeEat, false);
    cakeEat->child(eatCount).setActive(false);
    trace("bite " + rt::toText(eatCount) + " done");
    eatParticle->play();
    texteat->setActive(false);
    eatSound->play();
    co_await rt::WaitSeconds{kBiteTime};
    eatSound->stop();
    ++eatCount;
    if (eatCount == kBites) {
        startRoutine(levelUpCal());
        co_return;
    }
    texteat->setActive(true);
    setHitBox(*cakeEat, true);
}

rt::Routine level5::levelUpCal() {
    co_await rt::WaitSeconds{2.5f};
    levelUpCall();
}

void level5::levelUpCall() {
    showLevelUp(*levelUp, *congratzSound, *explosion1, *levelUpSound);
}

void level5::bombBlastFun() {
    startRoutine(bombBlast());
}

// The bomb's shake is never stopped.
rt::Routine level5::bombBlast() {
    bomb->requirePart<rt::SpriteView>().setEnabled(true);
    bomb->child(0).setActive(true);
    bounceLoop(*bomb);
    co_await rt::WaitSeconds{1.3f};
    bomb->requirePart<rt::SpriteView>().setEnabled(false);
    blastparticle->play();
    blastSound->play();
    bomb->child(0).setActive(false);
    // The cake vanishes with the blast, 1.3 s in; the blast background follows 0.7 s later.
    dollCake->setActive(false);
    co_await rt::WaitSeconds{0.7f};
    bgBlast->setActive(true);
}

// Undoes just the background and the hidden cake; eatCount and the bomb are left as they are.
void level5::retry() {
    bgBlast->setActive(false);
    dollCake->setActive(true);
}

} // namespace game
