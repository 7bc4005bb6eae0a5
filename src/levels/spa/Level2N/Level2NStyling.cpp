// The styling stages entered from the LevelComplete panel: a style rubbed onto the hair, its
// colour rubbed on, and decoration items dropped onto the hair as stickers.
#include <array>

#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ScrollHint.h"
#include "levels/common/ToolParts.h"
#include "levels/spa/Level2N/Level2Drag.h"
#include "levels/spa/Level2N/Level2N.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/helpers/IndexName.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

constexpr rt::Vec3 kCombAtWork{-0.3f, -2.85f, 0};
// Seconds a scrollbar takes to run through its list as a hint.
constexpr float kHintTime = 2.0f;
// The spots a rub may leave untouched.
constexpr int kSpotsSpared = 5;

// Where UpperLayer sits for each style: selectStyle in "Level 1", selectStyle in the other scenes,
// selectStyle2. The last row serves every other style.
struct StyleOffsets {
    // The table gives x and y only, so z is 0.
    rt::Vec3 level1, other, second;
};
constexpr std::array<StyleOffsets, 13> kOffsets{{
    {{0.1f, 0.733f}, {0, 0}, {0.028f, 1.83f}},
    {{0.013f, 0.649f}, {0, 0.36f}, {-0.09f, 1.25f}},
    {{0, 0.451f}, {0, 0.29f}, {0, 1.82f}},
    {{-0.039f, 0.586f}, {-0.18f, -0.37f}, {0, 1.25f}},
    {{-0.082f, 0.355f}, {0, 0.19f}, {0, 0.81f}},
    {{0.057f, 0.125f}, {0, 0.3f}, {0, 0.81f}},
    {{0.017f, 0.049f}, {-0.08f, -0.43f}, {0, 0.65f}},
    {{0, 0.675f}, {0, 0.35f}, {0, 0.92f}},
    {{-0.03f, 0.457f}, {0, 0.35f}, {0, 0.92f}},
    {{0, 0.148f}, {0, 0.35f}, {0, 0.92f}},
    {{0, 1.109f}, {0, 0.35f}, {0, 0.92f}},
    {{0.028f, 0.66f}, {0, 0.26f}, {0, 0.92f}},
    {{0.022f, 1.84f}, {0, 0.26f}, {0, 0.92f}},
}};

// Styles 0 to 11 use their own row; 12, anything higher and anything negative get the last one. In
// "Level 1" style 3 gives (-0.039, 0.586), while style 20 gives (0.022, 1.84).
const StyleOffsets& offsetsOf(int style) {
    return style >= 0 && style < static_cast<int>(kOffsets.size()) - 1 ? kOffsets[style] : kOffsets.back();
}

// The second style set draws styles 8 and above from its own sprites.
constexpr int kFirstWavy = 8;

void hideAll(const Level2N::Objects& objects) {
    for (const auto& o : objects) o->setActive(false);
}

// Moved before playing, so the burst starts at the button or spot and not where the effect was
// last used.
void placeAt(rt::EffectEmitter& effect, const rt::SceneObject& at) {
    effect.object().setPosition(at.position());
    effect.play();
}

} // namespace

// Callers return on an empty result before changing anything. An empty size list sets no upper
// limit, which suits buttons whose sprite comes from the button itself.
std::optional<int> Level2N::pressedIndex(const rt::SceneObject& button,
                                         std::initializer_list<std::size_t> sizes, const char* what) const {
    std::optional<int> i = indexWithin(button.name, sizes);
    if (!i)
        trace(std::string(what) + " button \"" + button.name + "\" names no " + what +
              " here; nothing changes");
    return i;
}

rt::SpritePtr Level2N::buttonSprite(const rt::SceneObject& button) const {
    return button.requirePart<rt::UiImage>().sprite();
}

// Until a style has been rubbed on, the girl's own hair is shown, opaque and untinted. Once
// isStyleDone is set it stays hidden, because LowerLayer carries the finished style.
void Level2N::hairRule() {
    if (isStyleDone) {
        hairs->setActive(false);
        return;
    }
    hairs->setActive(true);
    hairs->requirePart<rt::SpriteView>().setColor({1, 1, 1, 1});
}

// Puts the rub back to its start: count and bar at 0, every spot touchable with its mask shape
// off. Without it a new style or colour would inherit the progress of the one before.
void Level2N::rearm() {
    MaskCounter = 0;
    StatusSlider->setValue(0);
    setMaskSpots(*StyleMaskParent, true, false);
}

void Level2N::combIn() {
    slide(*StyleComb, kCombAtWork, 0.3f);
    arm<ScaleHelper2>(*StyleComb, true);
}

void Level2N::hideColorGrids() {
    hideAll(colorGrids);
}

// Clears away the care trays and layers and opens the style list. hairRule decides about the hair
// at the end, so coming back after a finished style does not bring the old hair back.
void Level2N::startStyleWorking() {
    for (Object* tray : {&set1, &set2, &set3, &set4, &set5, &set6}) (*tray)->setActive(false);
    styleGrid->setActive(true);
    StyleWorking->setActive(true);
    StatusSlider->setValue(0);
    sb->object().setActive(true);
    sb->setValue(1);
    // The callback is passed by its text name, so renaming the method means changing this string
    // too. The bar is set to 1 first to match the start of the run.
    startScrollHint(object(), 1, 0, kHintTime, "tweenOnUpdateCallBack1");
    StyleWorking->setActive(true);
    shampoLayer->setActive(false);
    StyleMaskParent->setActive(true);
    colorGrid->setActive(false);
    maskLayer->setActive(false);
    sounds().speakingSound();
    PlayFullEffect();
    sound(&SoundsManagerr::CompletionSound).play();
    OilDropParent->setActive(false);
    cutMaskParent->setActive(false);
    hairRule();
}

// Waits 0.5 seconds in "Level 1" and 1 second elsewhere, then grows the buttons one after another.
// Each wait equals the growth time, so 10 buttons take 5 seconds.
rt::Routine Level2N::ButtonIn() {
    co_await rt::WaitSeconds{0.5f};
    const bool level1 = inLevel1();
    if (!level1) co_await rt::WaitSeconds{0.5f};
    const rt::Vec3 size = level1 ? rt::Vec3{0.9f, 0.9f, 0.9f} : rt::Vec3{0.29f, 0.29f, 0.9f};
    for (const Object& button : StyleButtons) {
        rt::tweenScale(*button, {{"scale", size}, {"time", 0.5f}});
        co_await rt::WaitSeconds{0.5f};
    }
}

// Acts on the UI object selected at that moment, so it has to be called from a button press. It
// places the chosen style on UpperLayer and restarts the rub; StyleRub then does the rest.
void Level2N::selectStyle() {
    rt::SceneObject& b = *rt::selectedUiObject();
    const bool level1 = inLevel1();
    // "Level 1" takes the sprite from StylesImage, so the index must fit that list. Other scenes
    // use the button's own sprite and need only a readable index.
    std::optional<int> style =
        level1 ? pressedIndex(b, {StylesImage.size()}, "style") : pressedIndex(b, {}, "style");
    if (!style) return;
    rt::punchSize(b, {1, 1, 1}, 0.5f);
    currentStyle = *style;
    placeAt(*hitEffect2, b);
    rays->setActive(true);
    raysAt(b.position());
    sound(&SoundsManagerr::TeethSound).play();
    StyleWorking->setActive(true);
    StyleMaskParent->setActive(true);
    handIndi->setActive(true);
    rearm();
    const StyleOffsets& at = offsetsOf(currentStyle);
    UpperLayer->setLocalPosition(level1 ? at.level1 : at.other);
    UpperLayer->requirePart<rt::SpriteView>().setSprite(level1 ? StylesImage[currentStyle] : buttonSprite(b));
    hairRule();
    combIn();
    hideColorGrids();
    // Lets StyleRub show Styledone when the rub ends. showColor clears it, so finishing a colour
    // does not show it.
    isStyle = true;
}

// The button's number picks the sprite list: styles below 8 come from StylesImage, 8 and above
// from Wavyimages counted from 0, so style 10 is Wavyimages[2].
void Level2N::selectStyle2() {
    rt::SceneObject& b = *rt::selectedUiObject();
    std::optional<int> style = parseIndex(b.name);
    std::optional<int> checked;
    // The limit is raised by 8 to match that shift. A name that is no number takes the other
    // branch, where pressedIndex logs it and the press is dropped.
    if (style && *style >= kFirstWavy)
        checked = pressedIndex(b, {Wavyimages.size() + kFirstWavy}, "style");
    else
        checked = pressedIndex(b, {StylesImage.size()}, "style");
    if (!checked) return;
    currentStyle = *checked;
    placeAt(*hitEffect, b);
    sound(&SoundsManagerr::TeethSound).play();
    StyleWorking->setActive(true);
    StyleMaskParent->setActive(true);
    rays->setActive(true);
    raysAt(b.position());
    handIndi->setActive(true);
    rearm();
    UpperLayer->setLocalPosition(offsetsOf(currentStyle).second);
    UpperLayer->requirePart<rt::SpriteView>().setSprite(
        currentStyle >= kFirstWavy ? Wavyimages[currentStyle - kFirstWavy] : StylesImage[currentStyle]);
    hairRule();
}

// Shared by styles and colours. Each contact switches on a spot's mask shape, and the finished
// look is then copied from UpperLayer to LowerLayer.
void Level2N::StyleRub(rt::SceneObject& collision) {
    touchAt(collision.position());
    playUnlessSounding(sound(&SoundsManagerr::rubSound));
    markSpot(collision, true);
    const int k = StyleMaskParent->childCount();
    addToBar(k);
    // With 30 spots the rub ends at contact 25. With 6 spots or fewer the first contact is enough.
    if (MaskCounter < k - kSpotsSpared) return;

    stepDone("StyleRub");
    isStyleDone = true;
    // LowerLayer keeps the result, so UpperLayer can be rearmed with another style or colour while
    // the finished one stays visible.
    LowerLayer->requirePart<rt::SpriteView>().setSprite(UpperLayer->requirePart<rt::SpriteView>().sprite());
    // World positions are used, so the copy lands in the same place even if the layers have
    // different parents.
    LowerLayer->setPosition(UpperLayer->position());
    hairs->setActive(false);
    LowerLayer->setActive(true);
    finishStep(Burst::fullScreen);
    if (isStyle) Styledone->setActive(true);
}

// The colours depend on the chosen style, as each style index opens the grid of the same index.
// The check comes first, so a style without a grid leaves the screen as it was.
void Level2N::showColor() {
    if (currentStyle < 0 || static_cast<std::size_t>(currentStyle) >= colorGrids.size()) {
        trace("style " + rt::toText(currentStyle) + " has no colour grid; the colours stay hidden");
        return;
    }
    isStyle = false;
    for (Object* o : {&OilDropParent, &cutMaskParent, &maskLayer}) (*o)->setActive(false);
    sounds().speakingSound();
    fullScreenEffect->play();
    sound(&SoundsManagerr::CompletionSound).play();
    colorGrid->setActive(true);
    for (Object* tray : {&set1, &set2, &set3, &set4, &set5, &set6}) (*tray)->setActive(false);
    StyleWorking->setActive(true);
    shampoLayer->setActive(false);
    StyleMaskParent->setActive(true);
    StatusSlider->setValue(0);
    // All grids go off before one goes on, so an earlier style's colours do not stay open beside
    // it.
    hideColorGrids();
    colorGrids[currentStyle]->setActive(true);
    Styledone->setActive(false);
    hairRule();
}

// Only UpperLayer's sprite changes. Its position stays as the style selection set it, so the
// colour lies exactly over the same style.
void Level2N::selectColor() {
    rt::SceneObject& b = *rt::selectedUiObject();
    std::optional<int> colour = pressedIndex(b, {}, "colour");
    if (!colour) return;
    currentColor = *colour;
    rt::punchSize(b, {1, 1, 1}, 0.5f);
    placeAt(*hitEffect, b);
    sound(&SoundsManagerr::TeethSound).play();
    StyleWorking->setActive(true);
    StyleMaskParent->setActive(true);
    rays->setActive(true);
    rays->requirePart<rt::SpriteView>().setEnabled(true);
    raysAt(b.position());
    handIndi->setActive(true);
    rearm();
    // In "Level 1" the picture is on the button's first child, elsewhere on the button itself.
    UpperLayer->requirePart<rt::SpriteView>().setSprite(inLevel1() ? buttonSprite(b.child(0))
                                                                   : buttonSprite(b));
    hairRule();
    combIn();
}

// Switches the hair collider on, puts the colour and style lists away and opens the decoration
// list, with the same scroll hint running from 1 to 0.
void Level2N::showDeco() {
    HairCollider->setActive(true);
    for (Object* o : {&OilDropParent, &cutMaskParent, &maskLayer, &rays}) (*o)->setActive(false);
    deco->setActive(true);
    for (Object* o : {&colorGrid, &set1, &set2, &set3, &set4, &styleGrid, &shampoLayer})
        (*o)->setActive(false);
    sounds().speakingSound();
    fullScreenEffect->play();
    sound(&SoundsManagerr::CompletionSound).play();
    StatusSlider->setValue(0);
    decoSB->setValue(1);
    startScrollHint(object(), decoSB->value(), 0, kHintTime, "tweenOnUpdateCallBack3");
}

// The touched spot takes over the item's picture. The item is locked and put back at its slot's
// origin at once, and decoWait unlocks it a second later.
void Level2N::changeDeco(rt::SceneObject& obj, rt::SceneObject& collision) {
    rt::SpriteView& target = collision.requirePart<rt::SpriteView>();
    target.setSprite(buttonSprite(obj));
    target.setEnabled(true);
    placeAt(*hitEffect, collision);
    sound(&SoundsManagerr::CompletionSound).play();
    Level2Drag& drag = obj.requirePart<Level2Drag>();
    drag.isStop = true;
    drag.isDone = true;
    obj.setLocalPosition({0, 0, 0});
    startRoutine(decoWait(&obj));
}

rt::Routine Level2N::decoWait(rt::Ref<rt::SceneObject> obj) {
    co_await rt::WaitSeconds{1.0f};
    Level2Drag& drag = obj->requirePart<Level2Drag>();
    drag.isStop = false;
    drag.isDone = false;
}

// The sticker is spawned where the item was dropped, before waitttt moves the item back. Each drop
// makes a new sticker, so one item can be used repeatedly.
void Level2N::resetbtns(rt::SceneObject& obj) {
    rt::SceneObject& sticker = rt::runtime().spawn(*DecoPrefabe, obj.position());
    sticker.requirePart<rt::SpriteView>().setSprite(buttonSprite(obj));
    startRoutine(waitttt());
}

// After one second every item returns to the origin of its slot, not just the one that was
// dropped.
rt::Routine Level2N::waitttt() {
    co_await rt::WaitSeconds{1.0f};
    rt::logLine("hdkdf");
    for (const Object& item : decobtns) item->setLocalPosition({0, 0, 0});
}

// Called by the scroll hint with each new value, which is passed straight to the style list's
// scrollbar.
void Level2N::tweenOnUpdateCallBack1(float newValue) {
    sb->setValue(newValue);
}

void Level2N::tweenOnUpdateCallBack2(float newValue) {
    colorSB->setValue(newValue);
}

void Level2N::tweenOnUpdateCallBack3(float newValue) {
    decoSB->setValue(newValue);
}

} // namespace game
