/*
 * Runs a photo scene in which the player picks a background and then freezes the character in a
 * frame. onBegin opens the picker and moves its scrollbar as a hint; changeBg swaps the background
 * and reveals the done button. capture then stops the animation, clears the picker away and ends
 * in ApplyFrame. changeBg and capture act on the currently selected UI object, so they must be
 * called from a press on a button.
 */
#include "levels/spa/PictureManager/PictureManager.h"

#include "levels/common/ScrollHint.h"
#include "platform/anim/StateAnimator.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/IndexName.h"
#include "shell/helpers/SceneInstance.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

constexpr float kFramedScale = 0.28f;

// Looked up at each use instead of being stored. Callers check the result for null, so the scene
// carries on without sound.
SoundsManagerr* soundsFor(const rt::ScenePart& reader) {
    return instanceFor(SoundsManagerr::instance, reader, "SoundsManagerr");
}

void trace(const std::string& what) {
    rt::logLine("PictureManager: " + what);
}

} // namespace

void PictureManager::onCreate() {
    Instance = this;
}

void PictureManager::onBegin() {
    currentCharacter->setActive(true);
    bgScroller->setActive(true);
    sb->setValue(1);
    // The hint calls back by name, so this text must match the one registered in describe. Each
    // call hands a value to the scrollbar.
    startScrollHint(object(), 1, 0, 2, "tweenOnUpdateCallBack1");
    ToolGrid->setPosition(pos2->position());
}

void PictureManager::tweenOnUpdateCallBack1(float value) {
    sb->setValue(value);
}

// The pressed button's name carries the index: a name that yields 2 shows bgimages[2]. Renaming
// buttons or reordering the images therefore changes what a press picks. A name without a valid
// index returns before anything in the scene is touched.
void PictureManager::changeBg() {
    rt::SceneObject& b = *rt::selectedUiObject();
    std::optional<int> n = indexWithin(b.name, {bgimages.size()});
    if (!n) {
        trace(b.path() + ": \"" + b.name + "\" is no background index; nothing changes");
        return;
    }
    bg->requirePart<rt::UiImage>().setSprite(bgimages[*n]);
    rt::punchSize(b, {1, 1, 1}, 0.5f);
    fullScreenEffect->play();
    currentCharacter->requirePart<rt::StateAnimator>().play("clap");
    if (SoundsManagerr* s = soundsFor(*this)) {
        s->CompletionSound->play();
        s->speakingSound();
    }
    // Reached only after a valid pick, so the player can't finish on a rejected button.
    doneBtn->setActive(true);
    trace("background " + rt::toText(*n));
}

// Hides the done button again; the next valid pick in changeBg brings it back.
void PictureManager::showTool() {
    doneBtn->setActive(false);
    ToolGrid->setActive(true);
}

// The selected object is the button just pressed, which removes itself from the picture first.
void PictureManager::capture() {
    rt::selectedUiObject()->setActive(false);
    fullScreenEffect->play();
    blackLayer->setActive(true);
    // Disabling the animator holds the pose of this moment, for instance halfway through the clap
    // from changeBg.
    currentCharacter->requirePart<rt::StateAnimator>().setEnabled(false);
    pop->setActive(true);
    frameButton->setActive(true);
    bgScroller->setActive(false);
    // The eyes' blink is optional scene data.
    if (rt::SceneObject* blink = rt::runtime().findObject("blink"))
        if (auto* view = blink->getPart<rt::SpriteView>()) view->setEnabled(false);
    LineRender->setActive(true);
    ToolGrid->setActive(true);
    if (SoundsManagerr* s = soundsFor(*this)) s->captureSound->play();
    ApplyFrame();
    trace("captured");
}

// Sets the scale outright instead of multiplying it, so a second call leaves the girl at 0.28 and
// doesn't shrink her further.
void PictureManager::ApplyFrame() {
    frameButton->setActive(false);
    frame->setActive(true);
    girl->setLocalScale({kFramedScale, kFramedScale, kFramedScale});
}

void PictureManager::Home() {
    rt::runtime().openScene("selection1");
}

void PictureManager::describe(rt::Schema& s) {
    s.field("currentCharacter", &PictureManager::currentCharacter)
        .field("girl", &PictureManager::girl)
        .field("bg", &PictureManager::bg)
        .field("bgimages", &PictureManager::bgimages)
        .field("bgScroller", &PictureManager::bgScroller)
        .field("sb", &PictureManager::sb)
        .field("doneBtn", &PictureManager::doneBtn)
        .field("ToolGrid", &PictureManager::ToolGrid)
        .field("pos2", &PictureManager::pos2)
        .field("blackLayer", &PictureManager::blackLayer)
        .field("pop", &PictureManager::pop)
        .field("frameButton", &PictureManager::frameButton)
        .field("frame", &PictureManager::frame)
        .field("LineRender", &PictureManager::LineRender)
        .field("fullScreenEffect", &PictureManager::fullScreenEffect);
    // These texts are how methods are reached by name, as the scroll hint does; renaming one means
    // changing its users too.
    s.method("changeBg", &PictureManager::changeBg)
        .method("showTool", &PictureManager::showTool)
        .method("capture", &PictureManager::capture)
        .method("ApplyFrame", &PictureManager::ApplyFrame)
        .method("Home", &PictureManager::Home)
        .method("tweenOnUpdateCallBack1", &PictureManager::tweenOnUpdateCallBack1);
}

} // namespace game
