// The finger close-up: the zoom into a tapped finger, and the copy of the painted layers back
// onto the hand with the zoom out. The zooms run the camera's size with number tweens, which
// run side by side, so while two overlap the later one's value is the one drawn.
#include "levels/common/LevelTweens.h"
#include "levels/common/ScrollHint.h"
#include "levels/common/ToolParts.h"
#include "levels/spa/Level2Manager/Level2Manager.h"
#include "platform/core/Fault.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/draw/ViewCamera.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

constexpr float kWideSize = 6.4f;
constexpr float kCloseSize = 0.1f;
constexpr float kCameraZ = -10;
constexpr rt::Vec3 kCameraHome{0, 0, kCameraZ};
constexpr rt::Vec3 kToolsPark = Level2Manager::toolsPark;
constexpr rt::Vec3 kDecoGridsAway{0, -570, 0};
constexpr int kKinds = 5;

rt::ViewCamera& mainCamera() {
    rt::ViewCamera* camera = rt::ViewCamera::main();
    if (!camera) rt::fault("no \"Main Camera\" with a ViewCamera");
    return *camera;
}

// The camera is a root object, so its local position is its world position.
void moveCamera(rt::Vec3 to, float time) {
    moveLocal(mainCamera().object(), to, time, rt::EaseCurve::linear);
}

rt::SpriteView& viewOf(const rt::SceneObject& object) {
    return object.requirePart<rt::SpriteView>();
}

} // namespace

void Level2Manager::tweenOnUpdateCallBack1(float size) {
    mainCamera().setOrthographicSize(size);
}

void Level2Manager::tweenOnUpdateCallBack2(float value) {
    sb->setValue(value);
}

void Level2Manager::zoom(float from, float to) {
    startScrollHint(object(), from, to, 1, "tweenOnUpdateCallBack1");
}

void Level2Manager::SelectFinger() {
    rt::SceneObject& b = *rt::selectedUiObject();
    // The close-up also shows the chosen shape's plain nail and the chosen tone's finger.
    if (NailNumber < 0 || static_cast<size_t>(NailNumber) >= DefaultNailSprite.size() || toneCounter < 0 ||
        static_cast<size_t>(toneCounter) >= fingerSprite.size()) {
        trace("no plain nail for shape " + rt::toText(NailNumber) + " or no finger for tone " +
              rt::toText(toneCounter) + "; the finger stays");
        return;
    }
    std::optional<int> n = pressedIndex(b, {DFingers.size()}, "finger");
    if (!n) return;
    FingerNumber = *n;
    if (SoundsManagerr* s = sounds()) s->TouchSound->play();
    rt::UiImage& image = b.requirePart<rt::UiImage>();
    rt::Color c = image.color();
    c.a = 0;
    image.setColor(c);
    FingerButtons->setActive(false);
    fullScreenEffect->play();
    rt::Vec3 at = b.position();
    CamPos = {at.x, at.y, kCameraZ};
    moveCamera(CamPos, 1);
    zoom(kWideSize, kCloseSize);
    startRoutine(ZoomWait());

    const rt::SpritePtr& plainNail = DefaultNailSprite[NailNumber];
    rt::SceneObject& groups = finger->object();
    viewOf(groups.child(0)).setSprite(plainNail);
    for (int k = 1; k < kKinds; ++k) {
        rt::SceneObject& group = groups.child(k);
        viewOf(group).setEnabled(false);
        rt::SpriteView& fixed = viewOf(group.child(0));
        fixed.setEnabled(false);
        fixed.setSprite(nullptr);
    }
    parentOf(*BracletGrid).setActive(false);
    viewOf(groups.child(0).child(0)).setSprite(plainNail);

    moveLocal(*TattoTool, kToolsPark, 0.5f, rt::EaseCurve::linear);
    for (const auto& grid : DecoGrids) moveLocal(*grid, kDecoGridsAway, 1, rt::EaseCurve::linear);
}

rt::Routine Level2Manager::ZoomWait() {
    co_await rt::WaitSeconds{1};
    FingerButtons->setActive(false);
    StartSecondPart();
    moveCamera(kCameraHome, 0.2f);
    zoom(kCloseSize, kWideSize);
}

void Level2Manager::StartSecondPart() {
    SecondWorking->setActive(true);
    Grid2Parent->setActive(true);
    finger->setSprite(rt::at(fingerSprite, toneCounter));
    DecoratedHand->setActive(false);
}

void Level2Manager::DecoDone() {
    SoundsManagerr* s = sounds();
    if (s) s->CompletionSound->play();
    rt::SceneObject& hand = *rt::at(DFingers, FingerNumber);
    rt::SceneObject& groups = finger->object();
    for (int k = 0; k < kKinds; ++k)
        viewOf(hand.child(k)).setSprite(viewOf(groups.child(k).child(0)).sprite());
    // The colour's fixed layer at 3 was fixed while on top of the rainbow: keep it above there too.
    bool colourOnTop = viewOf(groups.child(0).child(0)).sortingOrder() == 3;
    viewOf(hand.child(0)).setSortingOrder(colourOnTop ? 2 : 1);
    viewOf(hand.child(2)).setSortingOrder(colourOnTop ? 1 : 2);
    fullScreenEffect->play();
    moveLocal(*MaskingTool, kToolsPark, 0.5f, rt::EaseCurve::linear);
    zoom(kWideSize, kCloseSize);
    startRoutine(ZoomWait2());
}

rt::Routine Level2Manager::ZoomWait2() {
    co_await rt::WaitSeconds{0.2f};
    parentOf(*BracletGrid).setActive(true);
    ShowDecoratedHand();
    moveCamera(CamPos, 0.2f);
    zoom(kCloseSize, kWideSize);
    co_await rt::WaitSeconds{0.5f};
    moveCamera(kCameraHome, 1);
    done2->setActive(false);
    co_await rt::WaitSeconds{1};
    trace("finger " + rt::toText(FingerNumber) + " done");
}

void Level2Manager::ShowDecoratedHand() {
    Grid2Parent->setActive(false);
    SecondWorking->setActive(false);
    DecoratedHand->setActive(true);
    FingerButtons->setActive(true);
    rt::at(DFingers, FingerNumber)->setActive(true);
}

void Level2Manager::showHandDeco() {
    DecoratedHand->setActive(true);
    FingerButtons->setActive(false);
    Grid2Parent->setActive(false);
}

} // namespace game
