/*
 * Slides a bar and its item grids in and out beside two anchors, and puts the picture of a pressed
 * button on a slot. Positions are worked out from the anchors at each call, so nothing about the
 * current stage is remembered here. A press is read from the UI's selected object: its name
 * becomes an index checked against the caller's arrays, and only then does a handler place a
 * picture with putOnSlot.
 */
#include "levels/common/DecorationGrid.h"

#include <string>

#include "levels/common/LevelTweens.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/IndexName.h"

namespace game {

namespace {
constexpr float kArriveTime = 0.4f;
constexpr float kChooseTime = 0.5f;
constexpr float kCloseTime = 0.4f;
} // namespace

// Apart from the layout, which is copied, everything is held by reference, the vector of grids
// included, so the objects passed in must outlive this one.
DecorationGrid::DecorationGrid(rt::SceneObject& bar, const std::vector<rt::Ref<rt::SceneObject>>& grids,
                               const rt::SceneObject& barAnchor, const rt::SceneObject& gridAnchor,
                               DecorationLayout layout)
    : bar_(bar), grids_(grids), barAnchor_(barAnchor), gridAnchor_(gridAnchor), layout_(layout) {}

rt::Vec3 DecorationGrid::fromBarAnchor(float dx) const {
    return barAnchor_.position() + rt::Vec3{dx, 0, 0};
}

rt::Vec3 DecorationGrid::fromGridAnchor(float dx) const {
    return gridAnchor_.position() + rt::Vec3{dx, 0, 0};
}

// Sends each grid to the same point, whether it was in view or not. With the grid anchor at x 5
// and the default layout that is x -5, while a chosen grid stands at 6.8.
void DecorationGrid::parkGrids(float time) const {
    for (const auto& grid : grids_)
        moveWorld(*grid, fromGridAnchor(layout_.parked), time, rt::EaseCurve::linear);
}

void DecorationGrid::arrive() const {
    parkGrids(kArriveTime);
    moveWorld(bar_, fromBarAnchor(layout_.barIn), kArriveTime, rt::EaseCurve::linear);
}

void DecorationGrid::bringIn(int index) const {
    parkGrids(kChooseTime);
    moveWorld(*rt::at(grids_, index), fromGridAnchor(layout_.chosen), kChooseTime, rt::EaseCurve::outCubic);
    rt::logLine("currentvalue" + rt::toText(index));
}

void DecorationGrid::close() const {
    moveWorld(bar_, fromBarAnchor(layout_.barOut), kCloseTime, rt::EaseCurve::outBounce);
    parkGrids(kCloseTime);
}

std::optional<int> pressedIndex(std::string_view handler, std::initializer_list<size_t> sizes) {
    rt::Ref<rt::SceneObject> pressed = rt::selectedUiObject();
    if (!pressed) {
        rt::logLine(std::string(handler) + ": no button pressed");
        return std::nullopt;
    }
    std::optional<int> index = parseIndex(pressed->name);
    if (!index) {
        rt::logLine(std::string(handler) + ": button name \"" + pressed->name + "\" is not an index");
        return std::nullopt;
    }
    for (size_t size : sizes) {
        // Each array must have the entry: with sizes 4 and 3, index 3 passes the first and is
        // refused by the second. The cast turns a negative index into a huge number, which fails
        // here too.
        if (static_cast<size_t>(*index) < size) continue;
        rt::logLine(std::string(handler) + ": button " + pressed->name + " has no entry (" +
                    rt::toText(static_cast<int>(size)) + " there)");
        return std::nullopt;
    }
    return index;
}

void putOnSlot(rt::SceneObject& slot, SlotKind kind, const rt::SpritePtr& picture, rt::EffectEmitter& burst,
               rt::SoundSource& applied, rt::SoundSource& completion) {
    if (kind == SlotKind::image) {
        auto& image = slot.requirePart<rt::UiImage>();
        image.setSprite(picture);
        image.setEnabled(true);
    } else {
        auto& sprite = slot.requirePart<rt::SpriteView>();
        sprite.setSprite(picture);
        sprite.setEnabled(true);
    }
    // Moved before it is played, so the burst starts at the slot and not where it was last used.
    burst.object().setPosition(slot.position());
    burst.play();
    applied.play();
    completion.play();
}

void putAccessory(std::string_view who, rt::SceneObject& slot, rt::EffectEmitter& burst,
                  rt::SoundSource& applied, rt::SoundSource& completion) {
    rt::SpritePtr picture;
    rt::Ref<rt::SceneObject> pressed = rt::selectedUiObject();
    // Guards both a missing selection and a button without a UiImage; either way picture stays
    // empty.
    if (auto* image = pressed ? pressed->getPart<rt::UiImage>() : nullptr)
        picture = image->sprite();
    else
        rt::logLine(std::string(who) + ": the accessory button has no picture");
    putOnSlot(slot, SlotKind::sprite, picture, burst, applied, completion);
}

} // namespace game
