/*
 * Runs the salon scene: it sets up the trays and the girl's hair, slides the first tools in,
 * lights the meter's stars and supplies the pieces that the treatment steps are built from. In a
 * step, spotContact counts each touched spot in MaskCounter, moves the bar and tells when enough
 * are done. After that finishStep closes the step and clears the counter, park puts a used tool
 * away and arm readies one for use. MaskCounter is shared by the steps, so one must be finished
 * before the next begins to count.
 */
#include "levels/spa/Level2N/Level2N.h"

#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/SoundIcon.h"
#include "levels/common/ToolParts.h"
#include "levels/spa/Level2N/Level2Drag.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/draw/SpriteView.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "shell/behaviours/MoveHelperGen.h"
#include "shell/behaviours/RotateHelper.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

constexpr rt::Vec3 kRaysStart{-1.89f, -3.13f, 0};
constexpr rt::Vec3 kTrayOut{10, 0, 0};
constexpr rt::Vec3 kTrayIn{0, 0, 0};
constexpr float kTrayTime = 1.0f;
constexpr float kStarOne = 0.38f;
constexpr float kStarTwo = 0.72f;

// Whether the girl number picks a sprite of the array; an empty array keeps its sprite.
bool fits(int g, const Level2N::Sprites& sprites) {
    return sprites.empty() || (g >= 0 && static_cast<std::size_t>(g) < sprites.size());
}

} // namespace

void Level2N::onCreate() {
    instance = this;
    startSpa();
}

void Level2N::startSpa() {
    for (Object* tray : {&set1, &set2, &set3, &set4, &hairs}) (*tray)->setActive(true);
    sounds().speakingSound();
    PlayFullEffect();
    sound(&SoundsManagerr::CompletionSound).play();
    hairs->requirePart<rt::SpriteView>().setColor({1, 1, 1, 1});
    raysAt(kRaysStart);
    shampoLayer->setActive(true);
}

void Level2N::onBegin() {
    int g = rt::runtime().keyStore().readInt("GirlNumber", 0);
    if (!fits(g, NewHairs) || !fits(g, DryerHairs)) {
        // One misfit resets the number for both arrays, so that the hair and the dryer's hair stay
        // those of the same girl. With five NewHairs and four DryerHairs, girl 4 gets girl 0's
        // hair in both.
        trace("GirlNumber " + rt::toText(g) + " has no hair here; girl 0's hair is shown");
        g = 0;
    }
    if (!NewHairs.empty()) hairs->requirePart<rt::SpriteView>().setSprite(NewHairs[g]);
    if (!DryerHairs.empty())
        for (rt::SceneObject* child : dryerHair->children())
            child->requirePart<rt::SpriteView>().setSprite(DryerHairs[g]);
    ShampDropParent->setActive(true);
    startRoutine(toolcome());
}

// The trays leave one after another, overlapping: set4 starts at 0.1 s, set3 at 0.5 s and set2 at
// 0.9 s. Then set1 comes in at 1.3 s and the rays appear at 2.3 s.
rt::Routine Level2N::toolcome() {
    co_await rt::WaitSeconds{0.1f};
    for (Object* tray : {&set4, &set3, &set2}) {
        slide(**tray, kTrayOut, kTrayTime);
        co_await rt::WaitSeconds{0.4f};
    }
    slide(*set1, kTrayIn, kTrayTime);
    // As long as kTrayTime, so the rays wait until the tray has arrived; change both together.
    co_await rt::WaitSeconds{1.0f};
    raysAt(kRaysStart);
    rays->setActive(true);
}

void Level2N::onFrame() {
    rt::SceneObject& meter = statusSlider->object();
    rt::SceneObject& star1 = meter.child(3).child(0);
    rt::SceneObject& star2 = meter.child(4).child(0);
    float v = statusSlider->value();
    // A star stays lit if the value falls again; at 0.5 only the first lights up. The test for a
    // hidden meter must come last, or a value still above the mark would light the stars again.
    if (v >= kStarOne) star1.setActive(true);
    if (v >= kStarTwo) star2.setActive(true);
    if (!meter.activeInTree()) {
        star1.setActive(false);
        star2.setActive(false);
    }
}

void Level2N::PlayFullEffect() {
    int i = rt::randomInt(0, static_cast<int>(FullEffects.size()));
    rt::at(FullEffects, i)->requirePart<rt::EffectEmitter>().play();
}

void Level2N::startStyling() {
    fullScreenEffect->play();
    sound(&SoundsManagerr::CompletionSound).play();
    LevelComplete->setActive(true);
    trace("LevelComplete shown");
}

void Level2N::Home() {
    rt::runtime().keyStore().writeInt("addd", 1);
    rt::runtime().openScene("selection1");
}

void Level2N::Replay() {
    rt::runtime().openScene(rt::runtime().activeSceneName());
}

void Level2N::LoadNextScene(std::string LevelName) {
    rt::runtime().openScene(LevelName);
}

void Level2N::SoundSwitch() {
    toggleSoundIcon(isSound, rt::selectedUiObject()->requirePart<rt::UiImage>(), SoundOn, SoundOff,
                    "bgsound");
}

void Level2N::touchAt(rt::Vec3 where) {
    rubbingEffect->object().setPosition(where);
    rubbingEffect->play();
    // Counted before spotContact asks spotsDone, so the current touch is included.
    ++MaskCounter;
    handIndi->setActive(false);
}

void Level2N::addToBar(int n) {
    // StatusSlider, with a capital S, is a different field from the statusSlider that onFrame
    // reads for the stars.
    float fill = StatusSlider->value();
    addSpotToBar(*StatusSlider, fill, n);
}

bool Level2N::spotContact(rt::SceneObject& spot, const rt::SceneObject& parent, SoundField sound, bool maskOn,
                          SpotsNeeded needed) {
    touchAt(spot.position());
    if (sound) playUnlessSounding(this->sound(sound));
    markSpot(spot, maskOn);
    // Every child of the parent counts as a spot, so an extra child there changes both the bar's
    // step and the number of touches needed.
    const int n = parent.childCount();
    addToBar(n);
    return spotsDone(MaskCounter, n, needed);
}

void Level2N::park(rt::SceneObject& tool, int child, rt::Vec3 to, float time) {
    tool.setTag("Done");
    tool.child(child).setActive(false);
    setHitBox(tool, false);
    // Keeps a later release from setting isDone, which would glide the tool back from where it is
    // parked.
    tool.requirePart<Level2Drag>().isStop = true;
    slide(tool, to, time);
}

void Level2N::finishStep(Burst burst) {
    hideBar(*StatusSlider);
    sound(&SoundsManagerr::CompletionSound).play();
    sound(&SoundsManagerr::rubSound).stop();
    sounds().speakingSound();
    if (burst == Burst::random)
        PlayFullEffect();
    else
        fullScreenEffect->play();
    // Without this the next step would start from the spots of this one and end too early.
    MaskCounter = 0;
}

// Reverses the hit box and, when free is true, the lock that park set. The tag and the child that
// park changed stay as they are.
template <class Helper> void Level2N::arm(rt::SceneObject& tool, bool free) {
    setHitBox(tool, true);
    tool.requirePart<Helper>().setEnabled(true);
    if (free) tool.requirePart<Level2Drag>().isStop = false;
}
// The template's body is in this source file, so other files can link only to the helper types
// instantiated here; a new type needs its own line.
template void Level2N::arm<ScaleHelper2>(rt::SceneObject&, bool);
template void Level2N::arm<RotateHelper>(rt::SceneObject&, bool);
template void Level2N::arm<MoveHelperGen>(rt::SceneObject&, bool);

void Level2N::slide(rt::SceneObject& object, rt::Vec3 to, float time) {
    moveLocal(object, to, time, rt::EaseCurve::linear);
}

void Level2N::raysAt(rt::Vec3 world) {
    rays->setPosition(world);
}

bool Level2N::inLevel1() const {
    // The name is compared exactly, with the space before the digit.
    return rt::runtime().activeSceneName() == "Level 1";
}

SoundsManagerr& Level2N::sounds() const {
    return *SoundsManagerr::instance;
}

// The manager must exist and the chosen sound must be set, since neither is tested here.
rt::SoundSource& Level2N::sound(SoundField field) const {
    return *(sounds().*field);
}

void Level2N::trace(const std::string& what) const {
    rt::logLine("Level2N: " + what);
}

void Level2N::stepDone(const char* handler) const {
    trace(std::string(handler) + " done");
}

} // namespace game
