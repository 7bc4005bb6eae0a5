// Opening a category (the grids' slide, the girl's pose, the grid's scroll hint) and the item
// buttons, one table row each.
#include <iterator>

#include "levels/common/LevelTweens.h"
#include "levels/common/ScrollHint.h"
#include "levels/common/ToolParts.h"
#include "levels/makeup/DressUpManager/DressUpManager.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/draw/SpriteView.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiEventSystem.h"
#include "shell/helpers/GrowSelected.h"
#include "shell/helpers/PressedButton.h"

namespace game {

using Slot = rt::Ref<rt::SceneObject> DressUpManager::*;
using Looks = DressUpManager::Sprites DressUpManager::*;

// What changeItem needs to know about one button. Slot and looks are member pointers, so the rows
// can be constants and are resolved on the controller at the press. showsSlot is for slots that
// may still be inactive when their first item is chosen. The type stands outside the unnamed
// namespace because the class header declares it for changeItem.
struct ItemRow {
    const char* name;
    Slot slot;
    Looks looks;
    bool showsSlot;
};

namespace {

using D = DressUpManager;

constexpr ItemRow kCap{"ChangeCap", &D::cap, &D::capImges, true};
// Shares the cap slot with kCap, so the later press of the two wins. It only swaps the picture: an
// inactive cap stays inactive.
constexpr ItemRow kCap2{"ChangeCap2", &D::cap, &D::BlushOnSprites, false};
constexpr ItemRow kDress{"ChangeDress", &D::Dress, &D::LowerDress, false};
// Picks from the same list as kDress but writes another slot, so index 2 puts LowerDress[2] on
// EyeLashes instead of Dress.
constexpr ItemRow kDress2{"ChangeDress2", &D::EyeLashes, &D::LowerDress, false};
constexpr ItemRow kShoe{"ChangeShoe", &D::Shoe, &D::leftShoe, false};
constexpr ItemRow kShoe2{"ChangeShoe2", &D::Lense, &D::leftShoe, false};
constexpr ItemRow kNecklace{"ChangeNecklace", &D::NeckLace, &D::NecklaceImage, true};
constexpr ItemRow kNecklace2{"ChangeNecklace2", &D::NeckLace, &D::LipsStickSprites, false};
constexpr ItemRow kBow{"ChangeBow", &D::Bow, &D::BowSprite, true};
constexpr ItemRow kGlass{"ChangeGlass", &D::Glass, &D::GlassImages, true};
constexpr ItemRow kGlass2{"ChangeGlass2", &D::Glass, &D::linerSprites, false};
// Changetoy has no row, as it takes its picture from the button and not from a list.
constexpr ItemRow kToy2{"Changetoy2", &D::Shades, &D::ShadesSprites, false};
constexpr ItemRow kHairs{"ChangeHairs", &D::Hairs, &D::HairsSprite, false};

// Local offset added to pos: with pos at x = -50 a closed grid goes to x = 550.
constexpr rt::Vec3 kGridsOut{600, 0, 0};
constexpr float kGrowth = 0.1f;

struct Pose {
    rt::Vec3 position;
    float scale;
};

// Where the girl stands for each category; others leave her.
constexpr Pose kHome{{0.35f, -1.23f, 0}, 0.74f};
constexpr Pose kTop{{-0.64f, -3.39f, 0}, 1.1f};
constexpr Pose kMiddle{{0.65f, -4.05f, 0}, 1.1f};
constexpr Pose kSide{{1.55f, -4.0f, 0}, 1.1f};
// Indexed by category, so the order must follow DecoGrid: 0 is kTop, 1, 2 and 4 are kMiddle, 6 is
// kSide, and 3, 5, 7 and 8 are kHome.
constexpr Pose kPoses[] = {kTop, kMiddle, kMiddle, kHome, kMiddle, kHome, kSide, kHome, kHome};

} // namespace

void DressUpManager::ShowDecoGrids() {
    std::optional<PressedIndex> pressed = pressedIndex("DressUpManager", "category", {DecoGrid.size()});
    if (!pressed) return;
    rt::SceneObject& b = *pressed->button;
    const int c = pressed->index;
    rt::SceneObject& chosen = *DecoGrid[c];
    // Both parts are looked up before anything in the scene changes, so a grid built without one
    // shows up before the switch is half done.
    auto& view = chosen.requirePart<rt::UiScrollView>();
    auto& bar = chosen.child(2).requirePart<rt::UiScrollbar>();

    ray->setPosition(b.position());
    RayPos(b);
    clickEffect->object().setPosition(b.position());
    clickEffect->play();
    clickSound->play();
    IncreaseSize(b, parentOf(b));
    // Drag3 reads this number at a press to choose its zoom.
    GridNumber = c;
    const rt::Vec3 place = pos->localPosition();
    for (auto& grid : DecoGrid) {
        // Closed grids stay active and are only moved aside.
        grid->setActive(true);
        moveLocal(*grid, place + kGridsOut, 0.3f, rt::EaseCurve::linear);
    }
    // Replaces the chosen grid's move out.
    moveLocal(chosen, place, 0.5f, rt::EaseCurve::linear);
    // Must be set before the hint of GridWait runs, because its callback writes the bar of this
    // grid.
    CurrentGrid = &view;
    bar.setValue(0);
    if (c < static_cast<int>(std::size(kPoses))) {
        const Pose& pose = kPoses[c];
        moveLocal(*CurrentGirl, pose.position, 1, rt::EaseCurve::linear);
        rt::tweenScale(*CurrentGirl, rt::Vec3{pose.scale, pose.scale, pose.scale}, 1);
    }
    startRoutine(GridWait());
}

// Number tweens never replace one another: a second hint runs beside the first, and both write
// the bar of the grid opened last.
rt::Routine DressUpManager::GridWait() {
    // Outlasts the 0.5 slide of the chosen grid, so the hint starts once the grid stands still.
    co_await rt::WaitSeconds{0.6f};
    startScrollHint(object(), 0, 1, 1, "tweenOnUpdateCallBack1");
}

void DressUpManager::IncreaseSize(rt::SceneObject& obj, rt::SceneObject& parent) {
    growSelected(obj, parent, tempSize, kGrowth);
}

void DressUpManager::RayPos(rt::SceneObject& obj) {
    // Attach first, then zero the local position: in the other order the zero would count from the
    // former parent and the ray would miss the button.
    ray->attachTo(&obj);
    ray->setLocalPosition({});
}

void DressUpManager::itemFeedback(rt::SceneObject& button) {
    const int n = static_cast<int>(fullScreenEffect.size());
    // With three effects the index has to be 0, 1 or 2, as n itself lies past the end. An empty
    // list skips the effect, and sound and ray still follow.
    if (n > 0) fullScreenEffect[rt::randomInt(0, n)]->play();
    clickSound->play();
    ray->setPosition(button.position());
    RayPos(button);
}

// Checks the pressed index against the length of the row's list, then puts that look on the row's
// slot. Without a valid index it returns before touching the slot and gives no feedback. For kBow
// and index 2, Bow is activated and shows BowSprite[2].
void DressUpManager::changeItem(const ItemRow& row) {
    const Sprites& looks = this->*row.looks;
    std::optional<PressedIndex> pressed = pressedIndex("DressUpManager", row.name, {looks.size()});
    if (!pressed) return;
    rt::SceneObject& slot = *(this->*row.slot);
    if (row.showsSlot) slot.setActive(true);
    slot.requirePart<rt::SpriteView>().setSprite(looks[pressed->index]);
    itemFeedback(*pressed->button);
}

void DressUpManager::ChangeCap() {
    changeItem(kCap);
}
void DressUpManager::ChangeCap2() {
    changeItem(kCap2);
}
void DressUpManager::ChangeDress() {
    changeItem(kDress);
}
void DressUpManager::ChangeDress2() {
    changeItem(kDress2);
}
void DressUpManager::ChangeShoe() {
    changeItem(kShoe);
}
void DressUpManager::ChangeShoe2() {
    changeItem(kShoe2);
}
void DressUpManager::ChangeNecklace() {
    changeItem(kNecklace);
}
void DressUpManager::ChangeNecklace2() {
    changeItem(kNecklace2);
}
void DressUpManager::ChangeBow() {
    changeItem(kBow);
}
void DressUpManager::ChangeGlass() {
    changeItem(kGlass);
}
void DressUpManager::ChangeGlass2() {
    changeItem(kGlass2);
}
void DressUpManager::Changetoy2() {
    changeItem(kToy2);
}
void DressUpManager::ChangeHairs() {
    changeItem(kHairs);
}

// The toy is the picture of the button's first child; the button's name is not read.
void DressUpManager::Changetoy() {
    rt::SceneObject* b = pressedButton("DressUpManager", "Changetoy");
    if (!b) return;
    // The child count is tested first, so a button without children ends in the log line below and
    // the toy keeps its picture.
    rt::UiImage* picture = b->childCount() > 0 ? b->child(0).getPart<rt::UiImage>() : nullptr;
    if (!picture) {
        trace("Changetoy: button \"" + b->name + "\" has no picture at its child 0");
        return;
    }
    Toy->requirePart<rt::SpriteView>().setSprite(picture->sprite());
    itemFeedback(*b);
}

// The background is a UiImage and the item slots are SpriteViews, so this cannot be a row for
// changeItem.
void DressUpManager::Changebg() {
    std::optional<PressedIndex> pressed = pressedIndex("DressUpManager", "Changebg", {bgSprite.size()});
    if (!pressed) return;
    bg->requirePart<rt::UiImage>().setSprite(bgSprite[pressed->index]);
    itemFeedback(*pressed->button);
}

} // namespace game
