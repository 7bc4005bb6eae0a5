// The close-up's painting: a decoration kind's grid, its item buttons, and the brush passes that
// fix the chosen item as a layer of the finger.
#include <cstdint>

#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ScrollHint.h"
#include "levels/common/ToolParts.h"
#include "levels/spa/Level2Manager/Drag2.h"
#include "levels/spa/Level2Manager/Level2Manager.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/core/Index.h"
#include "platform/ui/UiEventSystem.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

// Added to the place of pos, so grids that are not chosen wait 1900 units to the right of it.
constexpr rt::Vec3 kGridsAside{1900, 0, 0};
constexpr rt::Vec3 kBrushAtFinger{-2.35f, -1, 0};
// Same height as at the finger and ten units to the left, so the brush leaves in a level line.
constexpr rt::Vec3 kBrushAway{-12.35f, -1, 0};
constexpr rt::Vec3 kRaysScale{8, 8, 0};
constexpr SpotState kSpotsArmed{true, true, true};
constexpr int kColour = 0;
constexpr int kRainbow = 2;
// Of the two groups that swap places, the chosen one is drawn on top.
constexpr int kOnTop = 4;
// The gap leaves room for the fixed layers. After a colour pass the colour group is at 4 with its
// fixed layer at 3, and rainbow is at 2 with its fixed layer at 1.
constexpr int kBelow = 2;

// One decoration kind's item buttons.
struct ItemKind {
    // Serves twice in pickItem: it is compared with the pressed button's parent and names the
    // sprite set.
    const char* parent; // the name of the buttons' parent
    int group;          // its layer group, a child of the close-up finger
    bool rearmSpots;
    bool brushLook; // the brush takes the item's look
    // When set, a button under another parent does not call the brush.
    bool brushOnlyOnMatch;
};

// The Change methods pass the row number, so the order of rows must stay. Each row's group equals
// its position.
const ItemKind kKinds[] = {
    {"NailColor", 0, true, true, false},   {"NailPattern", 1, true, false, false},
    {"NailRainbow", 2, true, false, true}, {"NailStone", 3, false, false, false},
    {"fingerring", 4, true, false, false},
};

rt::SpriteView& viewOf(const rt::SceneObject& object) {
    return object.requirePart<rt::SpriteView>();
}

// Each group keeps its fixed layer as child 0 and its spots' parent as child 1; the scene must
// keep that order.
rt::SceneObject& spotsOf(const rt::SpriteView& finger, int group) {
    return finger.object().child(group).child(1);
}

// The colour and rainbow groups trade places; the other kinds leave the order as it is.
void swapColourAndRainbow(rt::SceneObject& groups, int chosen, bool withFixedLayer) {
    if (chosen != kColour && chosen != kRainbow) return;
    int other = chosen == kColour ? kRainbow : kColour;
    viewOf(groups.child(chosen)).setSortingOrder(kOnTop);
    viewOf(groups.child(other)).setSortingOrder(kBelow);
    if (withFixedLayer) viewOf(groups.child(other).child(0)).setSortingOrder(1);
}

void slide(rt::SceneObject& object, rt::Vec3 to, float time) {
    moveLocal(object, to, time, rt::EaseCurve::linear);
}

} // namespace

void Level2Manager::SelectDecoGrid() {
    rt::SceneObject& b = *rt::selectedUiObject();
    rt::SceneObject& groups = finger->object();
    // The index has to fit both the grids and the finger's groups: with 5 grids and 4 groups, only
    // 0 to 3 pass.
    std::optional<int> k =
        pressedIndex(b, {DecoGrids.size(), static_cast<std::size_t>(groups.childCount())}, "decoration kind");
    if (!k) return;
    IncreaseSize(b, parentOf(b));
    if (SoundsManagerr* s = sounds()) s->TouchSound->play();
    currentGrid = *k;

    // The later move of the chosen grid replaces its move aside.
    rt::Vec3 place = pos->localPosition();
    for (const auto& grid : DecoGrids) slide(*grid, place + kGridsAside, 0.3f);
    rt::SceneObject& grid = *DecoGrids[*k];
    slide(grid, place, 0.5f);

    sb = &grid.child(1).requirePart<rt::UiScrollbar>();
    // Set before the hint starts, because the hint takes its first value from the scrollbar.
    sb->setValue(1);
    // The callback is given by name, so renaming the method means changing this string too.
    startScrollHint(object(), sb->value(), 0, 1, "tweenOnUpdateCallBack2");
    sr = &grid.requirePart<rt::UiScrollView>();

    // Only the live view and the spots of each group go off. The fixed layer in child 0 is not
    // touched, so finished work stays on the finger.
    for (rt::SceneObject* group : groups.children()) {
        viewOf(*group).setEnabled(false);
        group->child(1).setActive(false);
    }
    rt::SceneObject& chosen = groups.child(*k);
    viewOf(chosen).setEnabled(true);
    chosen.child(1).setActive(true);
    setSpots(chosen.child(1), kSpotsArmed);
    // The spot count of this group is what StyleMaskCollider2 measures its counter against.
    limit = chosen.child(1).childCount();
    swapColourAndRainbow(groups, *k, false);
}

void Level2Manager::ChangeColor() {
    pickItem(0);
}

void Level2Manager::ChangePatter() {
    pickItem(1);
}

void Level2Manager::ChangeRainbow() {
    pickItem(2);
}

void Level2Manager::Changestone() {
    pickItem(3);
}

void Level2Manager::ChangeRing() {
    pickItem(4);
}

// The shared path of all five item buttons. An unusable index leaves before anything changes;
// otherwise the button gets its effects, the finger its sprite and the brush a new pass.
void Level2Manager::pickItem(int kindIndex) {
    const ItemKind& kind = kKinds[kindIndex];
    rt::SceneObject& b = *rt::selectedUiObject();
    rt::SceneObject& parent = parentOf(b);
    bool matches = parent.name == kind.parent;
    const Sprites* sprites = spritesOf(kind.parent, true);
    // SIZE_MAX lifts a limit that does not apply, and keeps sprites from being read when the
    // parent does not match. A colour button with 12 sprites and 10 brush looks may be 0 to 9.
    std::optional<int> n = pressedIndex(
        b, {matches ? sprites->size() : SIZE_MAX, kind.brushLook ? NailToolSprites.size() : SIZE_MAX},
        "item");
    if (!n) return;

    IncreaseSize(b, parent);
    hitEffect->object().setPosition(b.position());
    hitEffect->play();
    rays->setActive(true);
    rays->attachTo(&b);
    rays->setPosition(b.position());
    // The scale is local, so it is set once the button has become the parent.
    rays->setLocalScale(kRaysScale);
    if (SoundsManagerr* s = sounds()) s->TouchSound->play();
    decoNUmber = *n;
    if (matches) viewOf(finger->object().child(kind.group)).setSprite((*sprites)[*n]);
    if (kind.rearmSpots) setSpots(spotsOf(*finger, currentGrid), kSpotsArmed);
    if (kind.brushLook) viewOf(*MaskingTool).setSprite(NailToolSprites[*n]);
    if (!kind.brushOnlyOnMatch || matches) brushComes();
    StyleMaskCounter = 0;
}

void Level2Manager::brushComes() {
    slide(*MaskingTool, kBrushAtFinger, 0.5f);
    setHitBox(*MaskingTool, true);
    setTip(*MaskingTool, true);
    // A finished pass leaves isStop set, and Drag2 would not move the brush until it is cleared.
    MaskingTool->requirePart<Drag2>().isStop = false;
}

void Level2Manager::StyleMaskCollider2(rt::SceneObject& collision) {
    markSpot(collision, false);
    ++StyleMaskCounter;
    SoundsManagerr* s = sounds();
    if (s) playUnlessSounding(*s->rubSound);
    // Until enough spots are rubbed, a contact only marks its spot, counts and makes the rubbing
    // sound.
    if (!spotsDone(StyleMaskCounter, limit, SpotsNeeded::allButThree)) return;

    trace("brush pass done");
    StyleMaskCounter = 0;
    if (s) s->CompletionSound->play();
    fullScreenEffect->play();
    setTip(*MaskingTool, false);
    // Fixes the item on the finger and arms the spots again.
    ResetLayers();
    slide(*MaskingTool, kBrushAway, 0.5f);
    setHitBox(*MaskingTool, false);
    setTip(*MaskingTool, false);
    // Together with the hit area switched off above, this locks the brush while it slides away;
    // ResetSprayTool unlocks it.
    MaskingTool->requirePart<Drag2>().isStop = true;
    startRoutine(ResetSprayTool());
}

// One second after the pass done2 appears, and after another the brush can be used again. It is
// not moved back here; brushComes does that on the next pick.
rt::Routine Level2Manager::ResetSprayTool() {
    co_await rt::WaitSeconds{1};
    done2->setActive(true);
    co_await rt::WaitSeconds{1};
    setHitBox(*MaskingTool, true);
    MaskingTool->requirePart<Drag2>().isStop = false;
    StyleMaskCounter = 0;
    setTip(*MaskingTool, true);
}

// Copies the live sprite into the group's child 0, so the live view can take another item or be
// switched off without losing the painted one.
void Level2Manager::ResetLayers() {
    rt::SceneObject& groups = finger->object();
    rt::SceneObject& group = groups.child(currentGrid);
    rt::SpriteView& view = viewOf(group);
    rt::SpriteView& fixed = viewOf(group.child(0));
    fixed.setSprite(view.sprite());
    fixed.setEnabled(true);
    // One step below the live view, so a newly picked item covers the old one: a live order of 4
    // gives 3.
    fixed.setSortingOrder(view.sortingOrder() - 1);
    setSpots(group.child(1), kSpotsArmed);
    swapColourAndRainbow(groups, currentGrid, true);
}

} // namespace game
