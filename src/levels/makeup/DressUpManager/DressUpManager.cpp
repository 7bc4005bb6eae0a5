/*
 * Starts the dress-up scene and serves its arrows, sound icon, photo button and scene buttons.
 * onCreate publishes the controller, dresses the girl in one scene only, and starts a scroll hint
 * that calls back by method name into tweenOnUpdateCallBack2. The arrows find their scrollbar from
 * the pressed button, the photo button starts two independent routines, and the scene buttons go
 * through openLogged. describe ties fields, methods and routines to text names, so those texts
 * must agree with the ones used in calls.
 */
#include "levels/makeup/DressUpManager/DressUpManager.h"

#include "levels/common/LevelTweens.h"
#include "levels/common/ScreenCapture.h"
#include "levels/common/ScrollHint.h"
#include "levels/common/ToolParts.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiEventSystem.h"
#include "shell/helpers/SoundIcon.h"

namespace game {

namespace {

// Same numbers as kHome in the category poses, so opening a category with that pose leaves the
// girl where the start put her. Change both together.
constexpr rt::Vec3 kHomePose{0.35f, -1.23f, 0};
constexpr float kHomeScale = 0.74f;
constexpr int kLooksStored = 6;
// A tenth of the bar's range from 0 to 1, so ten presses go from one end to the other.
constexpr float kScrollStep = 0.1f;

// Relies on the child order in the scene: the third child of a grid must carry the scrollbar.
// ShowDecoGrids counts on the same order.
rt::UiScrollbar& barOf(const rt::SceneObject& holder) {
    return holder.child(2).requirePart<rt::UiScrollbar>();
}

// An index past the end keeps the picture the object already has. Only the upper bound is tested,
// because startLook has already turned away negative values.
void setSpriteIfHeld(rt::SceneObject& object, const DressUpManager::Sprites& looks, int g) {
    if (g < static_cast<int>(looks.size())) object.requirePart<rt::SpriteView>().setSprite(looks[g]);
}

} // namespace

void DressUpManager::onCreate() {
    instance = this;
    if (rt::runtime().activeSceneName() == "MakeUp") startLook();
    // CurrentGrid is not set until a category opens, which is why the first hint has its own grid
    // field and its own callback.
    barOf(*CurrentGrid2).setValue(0);
    // The callback is found by this text, so it must match the name registered in describe.
    startScrollHint(object(), 0, 1, 1, "tweenOnUpdateCallBack2");
    // Move and scale both last 1, so the girl arrives and reaches her size together.
    moveLocal(*CurrentGirl, kHomePose, 1, rt::EaseCurve::linear);
    rt::tweenScale(*CurrentGirl, rt::Vec3{kHomeScale, kHomeScale, kHomeScale}, 1);
}

// The stored girl's dress and hair; each array may be shorter than the six girls.
void DressUpManager::startLook() {
    const int g = rt::runtime().keyStore().readInt("CurrentGirl", 0);
    // Accepts 0 to 5. A stored 6 or -1 leaves all three slots with the pictures from the scene,
    // while a missing entry reads as 0 and gives the first look.
    if (g < 0 || g >= kLooksStored) return;
    setSpriteIfHeld(*DressJ, UpperDressJ, g);
    // LowerDress is also the list ChangeDress and ChangeDress2 pick from, so reordering it changes
    // the start look too. The lower part has to be the first child of DressJ.
    setSpriteIfHeld(DressJ->child(0), LowerDress, g);
    setSpriteIfHeld(*HairsJ, DefaultHairs, g);
}

void DressUpManager::tweenOnUpdateCallBack2(float newValue) {
    barOf(*CurrentGrid2).setValue(newValue);
}

// The bar of the grid opened last.
void DressUpManager::tweenOnUpdateCallBack1(float newValue) {
    if (CurrentGrid) barOf(CurrentGrid->object()).setValue(newValue);
}

// The arrow's parent is taken as the grid, so an arrow must sit directly under the grid it
// scrolls. CurrentGrid plays no part here.
void DressUpManager::UpScroller() {
    Up1(barOf(parentOf(*rt::selectedUiObject())));
}

void DressUpManager::DownScroller() {
    Down1(barOf(parentOf(*rt::selectedUiObject())));
}

// Clamps at the top: from 0.95 the sum 1.05 is stored as 1.
void DressUpManager::Up1(rt::UiScrollbar& ToolScroller) {
    float v = ToolScroller.value() + kScrollStep;
    if (v >= 1) v = 1;
    ToolScroller.setValue(v);
}

// Clamps at the bottom: from 0.04 the result -0.06 is stored as 0.
void DressUpManager::Down1(rt::UiScrollbar& ToolScroller) {
    float v = ToolScroller.value() - kScrollStep;
    if (v <= 0) v = 0;
    ToolScroller.setValue(v);
}

void DressUpManager::SwitchSound() {
    toggleSoundIcon(isSound, *SoundImage, On, off, "sound");
}

void DressUpManager::CaptureScreenShot() {
    CaptureSound->play();
    startRoutine(TakeScreenshotAndSave());
    startRoutine(Reactive());
}

rt::Routine DressUpManager::TakeScreenshotAndSave() {
    // The picture is taken at the end of the frame, once drawing is done; earlier it could catch a
    // half-drawn screen.
    co_await rt::WaitFrameEnd{};
    captureScreenOnce();
    trace("photo");
}

rt::Routine DressUpManager::Reactive() {
    flash->setActive(true);
    // The flash stays on for about 0.1 second at normal speed: 0.04 of game time, 0.06 of real
    // time, then the rest of that frame.
    co_await rt::WaitSeconds{0.04f};
    co_await rt::WaitRealSeconds{0.06f};
    co_await rt::WaitFrameEnd{};
    flash->setActive(false);
}

void DressUpManager::openLogged(const std::string& scene) {
    // Logged first, so the target scene is on record even if opening it fails.
    trace("open " + scene);
    rt::runtime().openScene(scene);
}

// The girl chooser shows an interstitial when it starts with "addd" 1; "back" is read by none.
void DressUpManager::home() {
    // Both entries are written before the scene opens, because the chooser reads "addd" at its
    // start.
    rt::runtime().keyStore().writeInt("addd", 1);
    rt::runtime().keyStore().writeInt("back", 1);
    openLogged("selection1");
}

void DressUpManager::Next() {
    openLogged("SpaLevel");
}

void DressUpManager::trace(const std::string& what) const {
    rt::logLine("DressUpManager: " + what);
}

void DressUpManager::describe(rt::Schema& s) {
    using D = DressUpManager;
    // The text is separate from the member pointer: renaming a member does not rename its entry,
    // and whatever looks a field up by name depends on the text staying the same.
    s.field("DressJ", &D::DressJ)
        .field("HairsJ", &D::HairsJ)
        .field("UpperDressJ", &D::UpperDressJ)
        .field("CurrentGrid2", &D::CurrentGrid2)
        .field("DefaultHairs", &D::DefaultHairs)
        .field("DecoGrid", &D::DecoGrid)
        .field("pos", &D::pos)
        .field("CurrentGirl", &D::CurrentGirl)
        .field("GridNumber", &D::GridNumber)
        .field("clickEffect", &D::clickEffect)
        .field("magicShine", &D::magicShine)
        .field("clickSound", &D::clickSound)
        .field("CurrentGrid", &D::CurrentGrid)
        .field("tempSize", &D::tempSize)
        .field("fullScreenEffect", &D::fullScreenEffect)
        .field("cap", &D::cap)
        .field("capImges", &D::capImges)
        .field("BlushOnSprites", &D::BlushOnSprites)
        .field("Dress", &D::Dress)
        .field("LowerDress", &D::LowerDress)
        .field("EyeLashes", &D::EyeLashes)
        .field("Shoe", &D::Shoe)
        .field("leftShoe", &D::leftShoe)
        .field("Lense", &D::Lense)
        .field("NeckLace", &D::NeckLace)
        .field("NecklaceImage", &D::NecklaceImage)
        .field("LipsStickSprites", &D::LipsStickSprites)
        .field("Bow", &D::Bow)
        .field("BowSprite", &D::BowSprite)
        .field("Glass", &D::Glass)
        .field("GlassImages", &D::GlassImages)
        .field("linerSprites", &D::linerSprites)
        .field("Toy", &D::Toy)
        .field("ShadesSprites", &D::ShadesSprites)
        .field("Shades", &D::Shades)
        .field("Hairs", &D::Hairs)
        .field("HairsSprite", &D::HairsSprite)
        .field("bg", &D::bg)
        .field("bgSprite", &D::bgSprite)
        .field("isSound", &D::isSound)
        .field("SoundImage", &D::SoundImage)
        .field("On", &D::On)
        .field("off", &D::off)
        .field("CaptureSound", &D::CaptureSound)
        .field("flash", &D::flash)
        .field("ray", &D::ray);
    // Both tween callbacks must stay listed, since the scroll hints name them by text. Up1, Down1,
    // IncreaseSize and RayPos take objects and are called directly from code, so they are left
    // out.
    s.method("ShowDecoGrids", &D::ShowDecoGrids)
        .method("ChangeCap", &D::ChangeCap)
        .method("ChangeCap2", &D::ChangeCap2)
        .method("ChangeDress", &D::ChangeDress)
        .method("ChangeDress2", &D::ChangeDress2)
        .method("ChangeShoe", &D::ChangeShoe)
        .method("ChangeShoe2", &D::ChangeShoe2)
        .method("ChangeNecklace", &D::ChangeNecklace)
        .method("ChangeNecklace2", &D::ChangeNecklace2)
        .method("ChangeBow", &D::ChangeBow)
        .method("ChangeGlass", &D::ChangeGlass)
        .method("ChangeGlass2", &D::ChangeGlass2)
        .method("Changetoy", &D::Changetoy)
        .method("Changetoy2", &D::Changetoy2)
        .method("ChangeHairs", &D::ChangeHairs)
        .method("Changebg", &D::Changebg)
        .method("UpScroller", &D::UpScroller)
        .method("DownScroller", &D::DownScroller)
        .method("SwitchSound", &D::SwitchSound)
        .method("CaptureScreenShot", &D::CaptureScreenShot)
        .method("home", &D::home)
        .method("Next", &D::Next)
        .method("tweenOnUpdateCallBack1", &D::tweenOnUpdateCallBack1)
        .method("tweenOnUpdateCallBack2", &D::tweenOnUpdateCallBack2);
    s.routine("GridWait", &D::GridWait)
        .routine("TakeScreenshotAndSave", &D::TakeScreenshotAndSave)
        .routine("Reactive", &D::Reactive);
}

} // namespace game
