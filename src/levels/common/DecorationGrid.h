#pragma once
// The decoration stage of a level: a bar of category buttons and one item grid per category,
// parked beside their anchors and slid in one at a time; item buttons put their picture on a slot
// of the girl with a burst and two sounds. Levels differ in the offsets, in which slots are UI
// images, in which items show the tick and in how the closing timeline ends: those are arguments.
// The controllers of the line share the field names used here (gridBtns, decGrids, gridPos1,
// gridPos2, current, tickBtnDec, explosion, decApplySound, completion, levelUpCal).
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Index.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/sched/Routine.h"

namespace game {

// Offsets along x from the anchors' world positions.
struct DecorationLayout {
    // Every grid out of view, from the grids' anchor.
    float parked = -10;
    // The category bar once the stage is in, from its anchor.
    float barIn = 0.9f;
    // The chosen grid, from the grids' anchor.
    float chosen = 1.8f;
    // The category bar once the stage closes, from its anchor.
    float barOut = -10;
};

class DecorationGrid {
public:
    DecorationGrid(rt::SceneObject& bar, const std::vector<rt::Ref<rt::SceneObject>>& grids,
                   const rt::SceneObject& barAnchor, const rt::SceneObject& gridAnchor,
                   DecorationLayout layout = {});

    // Every grid parked, in array order, then the bar in: linear, 0.4 s, world space.
    void arrive() const;
    // Every grid parked (linear) and the chosen one in (easeOutCubic), 0.5 s: the later move of
    // the chosen grid replaces its move out. Logs "currentvalue<index>".
    void bringIn(int index) const;
    // The bar out (easeOutBounce) and every grid parked (linear), 0.4 s.
    void close() const;

private:
    void parkGrids(float time) const;
    rt::Vec3 fromBarAnchor(float dx) const;
    rt::Vec3 fromGridAnchor(float dx) const;

    rt::SceneObject& bar_;
    const std::vector<rt::Ref<rt::SceneObject>>& grids_;
    const rt::SceneObject& barAnchor_;
    const rt::SceneObject& gridAnchor_;
    DecorationLayout layout_;
};

// The index the pressed UI button carries as its name, when every array the handler reads has
// that entry. Otherwise nothing, and one log line naming the handler.
std::optional<int> pressedIndex(std::string_view handler, std::initializer_list<size_t> sizes);

enum class SlotKind { sprite, image };

// The picture on the slot's SpriteView or UiImage, which is switched on; the burst moved to the
// slot and played; decApplySound, then completion.
void putOnSlot(rt::SceneObject& slot, SlotKind kind, const rt::SpritePtr& picture, rt::EffectEmitter& burst,
               rt::SoundSource& applied, rt::SoundSource& completion);

// An accessory button pressed: the picture its UiImage shows goes on the accessory slot, as
// putOnSlot does. A button without a picture leaves the slot showing nothing, with one line
// that starts with who; the burst and the sounds follow all the same.
void putAccessory(std::string_view who, rt::SceneObject& slot, rt::EffectEmitter& burst,
                  rt::SoundSource& applied, rt::SoundSource& completion);

// What the item buttons of one slot (changeDec1..changeDec9) change.
template <class Ctrl> struct DecorationSlot {
    rt::Ref<rt::SceneObject> Ctrl::*slot;
    std::vector<rt::SpritePtr> Ctrl::*pictures;
    SlotKind kind;
    bool showsTick;
};

template <class Ctrl> DecorationGrid decorationOf(Ctrl& c, DecorationLayout layout) {
    return DecorationGrid(*c.gridBtns, c.decGrids, *c.gridPos1, *c.gridPos2, layout);
}

// An item button of the slot pressed: nothing changes unless its name is an entry of the slot's
// pictures.
template <class Ctrl> void chooseItem(Ctrl& c, const DecorationSlot<Ctrl>& s, std::string_view handler) {
    const std::vector<rt::SpritePtr>& pictures = c.*s.pictures;
    std::optional<int> index = pressedIndex(handler, {pictures.size()});
    if (!index) return;
    c.current = *index;
    putOnSlot(*(c.*s.slot), s.kind, rt::at(pictures, *index), *c.explosion, *c.decApplySound, *c.completion);
    if (s.showsTick) c.tickBtnDec->setActive(true);
}

// decGridCome: 0.1 s, then the bar and the grids arrive.
template <class Ctrl> rt::Routine decorationArrives(Ctrl* c, DecorationLayout layout) {
    co_await rt::WaitSeconds{0.1f};
    decorationOf(*c, layout).arrive();
}

enum class StageEnd { levelUp, none };

// tickBtnPress1: 0.1 s; the tick hidden and the stage out; 0.8 s; the burst where it stands and
// completion; 1 s; then the level-up wait, in a level whose stage ends with one.
template <class Ctrl> rt::Routine decorationCloses(Ctrl* c, DecorationLayout layout, StageEnd end) {
    co_await rt::WaitSeconds{0.1f};
    c->tickBtnDec->setActive(false);
    decorationOf(*c, layout).close();
    co_await rt::WaitSeconds{0.8f};
    c->explosion->play();
    c->completion->play();
    co_await rt::WaitSeconds{1.0f};
    if (end == StageEnd::levelUp) c->startRoutine(c->levelUpCal());
}

} // namespace game
