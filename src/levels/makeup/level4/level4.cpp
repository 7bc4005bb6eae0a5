/*
 * Runs the level4 scene around its decoration step: the start, the tick button that sends the
 * grids away, coin payments, the sound icon, scene changes and the level-up panel. Button methods
 * either act at once or start a routine for delayed work, as tickPressDec does with tickBtnPress1.
 * CoinMove pays through UpdateCoins, which keeps the latest count in tempCoins, and levelUpCal is
 * the delayed way into levelUpCall. The completion effect is shared by the tick button and the
 * level-up panel. describe gives all of this its text names.
 */
#include "levels/makeup/level4/level4.h"

#include "levels/common/Coins.h"
#include "levels/common/LevelTweens.h"
#include "levels/common/LevelUpPanel.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/SoundIcon.h"
#include "platform/core/Log.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/SceneInstance.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {
// Offset in world units from gridPos2, ten toward negative x. The dress-up grids use a local
// offset instead, so the two numbers cannot be compared.
constexpr rt::Vec3 kGridsAway{-10, 0, 0};
} // namespace

// No first step: the scene waits for the girl choice, and the coin text stays as scene data
// gives it until the first payment.
void level4::onBegin() {
    instance = this;
    // The game clock is shared by all scenes, so a scale changed earlier would otherwise slow or
    // stop the waits and tweens here.
    rt::gameClock().setTimeScale(1);
    hideBar(*statusSlider);
}

// Returns at once; the grids start to move only after the routine's first wait of 0.1 second.
void level4::tickPressDec() {
    startRoutine(tickBtnPress1());
}

rt::Routine level4::tickBtnPress1() {
    co_await rt::WaitSeconds{0.1f};
    // Hidden after the short wait and not at the press itself, so the button stays on screen for a
    // moment after being touched.
    tickBtnDec->setActive(false);
    // Every grid gets the same target, whichever one is open: with gridPos2 at x = 2 they all go
    // to x = -8. A grid already there stays put, so the open one need not be known.
    for (auto& grid : decGrids)
        moveWorld(*grid, gridPos2->position() + kGridsAway, 0.4f, rt::EaseCurve::linear);
    // The burst drawn at the last category opening, where a finish or a lens left it.
    if (explosion) explosion->play();
    // Unlike explosion, this effect is played without a test, so completion must be assigned in
    // the scene.
    completion->play();
    // Keeps the routine running after the effects start, so it ends about 1.3 seconds after the
    // press. Anything that waits for the routine also waits this long.
    co_await rt::WaitSeconds{1.2f};
}

// tempCoins takes whatever updateCoins returns, so it is overwritten at each payment and should
// not be changed by hand elsewhere.
void level4::UpdateCoins(int coins) {
    tempCoins = updateCoins(*coinsSound, *TotalCoins, coins);
}

void level4::CoinMove() {
    // Paid before the log line below, so the count in the log already includes this coin.
    UpdateCoins(1);
    playCoinClip(*coin);
    trace("TotalCoins " + rt::toText(tempCoins));
}

// The scene buttons leave the level-up panel as it is.
void level4::openLogged(const std::string& scene) {
    trace("open " + scene);
    rt::runtime().openScene(scene);
}

// Restarts by opening the same scene again, so no field has to be reset by hand here.
void level4::replay() {
    openLogged("level4");
}

void level4::goTonextLevel() {
    openLogged("level5");
}

void level4::GoToSelection() {
    openLogged("selection1");
}

void level4::SoundSwitch() {
    // The icon is taken from the button just pressed, so that button must carry the UiImage
    // itself. DressUpManager keeps its icon in a field instead.
    toggleSoundIcon(isSound, rt::selectedUiObject()->requirePart<rt::UiImage>(), SoundOn, SoundOff,
                    "bgsound");
}

// Delayed form of levelUpCall: the panel comes 1.5 seconds after the start. Call levelUpCall
// directly to show it at once.
rt::Routine level4::levelUpCal() {
    co_await rt::WaitSeconds{1.5f};
    levelUpCall();
}

void level4::levelUpCall() {
    // All four references are dereferenced here, so each must be assigned before the level can
    // end. explosion1 is a separate field from explosion, which may be empty.
    showLevelUp(*levelUp, *congratzSound, *explosion1, *completion);
}

void level4::callSpeakingSound() {
    // Without a sound manager the call does nothing, so the scene also runs without one.
    if (SoundsManagerr* sounds = instanceFor(SoundsManagerr::instance, *this, "SoundsManagerr"))
        sounds->speakingSound();
}

void level4::trace(const std::string& what) const {
    rt::logLine("level4: " + what);
}

void level4::describe(rt::Schema& s) {
    // Counters such as tempCoins, MaskCounter and lenscount are listed beside the scene objects,
    // so their starting values can come from scene data. The decSprites lists run from 1 to 8 and
    // go on with 14 and 15, so a list number cannot be used as a position.
    s.field("coin", &level4::coin)
        .field("TotalCoins", &level4::TotalCoins)
        .field("tempCoins", &level4::tempCoins)
        .field("coinsSound", &level4::coinsSound)
        .field("clickSound", &level4::clickSound)
        .field("clickSound2", &level4::clickSound2)
        .field("completion", &level4::completion)
        .field("rubSound", &level4::rubSound)
        .field("explosion", &level4::explosion)
        .field("hitEffect", &level4::hitEffect)
        .field("current", &level4::current)
        .field("statusSlider", &level4::statusSlider)
        .field("explosionN", &level4::explosionN)
        .field("eyeClose", &level4::eyeClose)
        .field("eyeClose1", &level4::eyeClose1)
        .field("eyeClose2", &level4::eyeClose2)
        .field("MaskCounter", &level4::MaskCounter)
        .field("rubParticle", &level4::rubParticle)
        .field("rays", &level4::rays)
        .field("brushLip2", &level4::brushLip2)
        .field("brushEyeBrow", &level4::brushEyeBrow)
        .field("brushBlush", &level4::brushBlush)
        .field("brushLash", &level4::brushLash)
        .field("brushLiner", &level4::brushLiner)
        .field("brushLip", &level4::brushLip)
        .field("brushShadow", &level4::brushShadow)
        .field("maskMakeUp1", &level4::maskMakeUp1)
        .field("maskMakeUp2", &level4::maskMakeUp2)
        .field("maskMakeUp", &level4::maskMakeUp)
        .field("MakeUpFrontItems", &level4::MakeUpFrontItems)
        .field("MakeUpFrontItems1", &level4::MakeUpFrontItems1)
        .field("MakeUpBackItems1", &level4::MakeUpBackItems1)
        .field("MakeUpFrontItems2", &level4::MakeUpFrontItems2)
        .field("MakeUpBackItems2", &level4::MakeUpBackItems2)
        .field("MakeUpBackItems", &level4::MakeUpBackItems)
        .field("tools", &level4::tools)
        .field("brushShadowCount", &level4::brushShadowCount)
        .field("decGrids", &level4::decGrids)
        .field("gridBtns2", &level4::gridBtns2)
        .field("gridBtns", &level4::gridBtns)
        .field("gridPos2", &level4::gridPos2)
        .field("zoomInShadow", &level4::zoomInShadow)
        .field("lashesBack", &level4::lashesBack)
        .field("linerBack", &level4::linerBack)
        .field("lashesBack1", &level4::lashesBack1)
        .field("linerBack1", &level4::linerBack1)
        .field("lashesBack2", &level4::lashesBack2)
        .field("linerBack2", &level4::linerBack2)
        .field("decSprites1", &level4::decSprites1)
        .field("decSprites2", &level4::decSprites2)
        .field("decSprites3", &level4::decSprites3)
        .field("decSprites4", &level4::decSprites4)
        .field("decSprites5", &level4::decSprites5)
        .field("decSprites6", &level4::decSprites6)
        .field("decSprites7", &level4::decSprites7)
        .field("decSprites8", &level4::decSprites8)
        .field("decSprites14", &level4::decSprites14)
        .field("decSprites15", &level4::decSprites15)
        .field("tickBtnDec", &level4::tickBtnDec)
        .field("tempSize", &level4::tempSize)
        .field("lenscount", &level4::lenscount)
        .field("girls", &level4::girls)
        .field("GirlSelected", &level4::GirlSelected)
        .field("isSound", &level4::isSound)
        .field("SoundOn", &level4::SoundOn)
        .field("SoundOff", &level4::SoundOff)
        .field("congratzSound", &level4::congratzSound)
        .field("levelUp", &level4::levelUp)
        .field("explosion1", &level4::explosion1);
    // levelUpCall is registered here and its delayed form levelUpCal among the routines. The names
    // differ by one letter, so check which one a caller means before renaming either.
    // callSpeakingSound is not listed and has to be called from code.
    s.method("girlBtnPresss", &level4::girlBtnPresss)
        .method("decgridIn1", &level4::decgridIn1)
        .method("tickPressDec", &level4::tickPressDec)
        .method("UpdateCoins", &level4::UpdateCoins)
        .method("CoinMove", &level4::CoinMove)
        .method("replay", &level4::replay)
        .method("goTonextLevel", &level4::goTonextLevel)
        .method("GoToSelection", &level4::GoToSelection)
        .method("SoundSwitch", &level4::SoundSwitch)
        .method("levelUpCall", &level4::levelUpCall)
        .method("changeDec1", &level4::changeDec1)
        .method("changeDec2", &level4::changeDec2)
        .method("changeDec3", &level4::changeDec3)
        .method("changeDec4", &level4::changeDec4)
        .method("changeDec5", &level4::changeDec5)
        .method("changeDec6", &level4::changeDec6)
        .method("changeDec7", &level4::changeDec7)
        .method("changeDec8", &level4::changeDec8)
        .method("brushShadowRubOnPalletFun", &level4::brushShadowRubOnPalletFun)
        .method("resetMask", &level4::resetMask);
    // Listed apart from the methods because a routine suspends and resumes over several frames. In
    // code they go through startRoutine, as in tickPressDec.
    s.routine("enableBtn", &level4::enableBtn)
        .routine("w2", &level4::w2)
        .routine("tickBtnPress1", &level4::tickBtnPress1)
        .routine("levelUpCal", &level4::levelUpCal)
        .routine("brushBlushBlink", &level4::brushBlushBlink)
        .routine("brushShadowBlink", &level4::brushShadowBlink)
        .routine("brushLipBlink", &level4::brushLipBlink)
        .routine("brushEyeBrowBlink", &level4::brushEyeBrowBlink)
        .routine("brushLinerBlink", &level4::brushLinerBlink)
        .routine("brushLashBlink", &level4::brushLashBlink)
        .routine("brushLipBlink2", &level4::brushLipBlink2)
        .routine("brushShadowRubOnPallet", &level4::brushShadowRubOnPallet)
        .routine("brushShadowBlink2", &level4::brushShadowBlink2);
}

} // namespace game
