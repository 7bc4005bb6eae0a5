// The girls' room: decoration mode, the item grids and the stored pick of each piece.
#include <optional>

#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteView.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/IndexName.h"
#include "shell/helpers/SceneInstance.h"
#include "shell/hub/selection1.h"
#include "shell/sound/SoundManager.h"

namespace game {

namespace {

using M = selection1;
// Each piece ties a member to its store key and to an index into decoGrids. The keys name picks
// already saved, so a renamed key reads as 0 and the room falls back to its first item. The grid
// numbers follow the order of decoGrids.
const M::RoomPiece kLight{&M::lightObj, "LightNumber", 0};
const M::RoomPiece kMirror{&M::mirrorObj, "mirrorNumber", 1};
const M::RoomPiece kTable{&M::tableObj, "tableNumber", 2};
const M::RoomPiece kBed{&M::bedObj, "bedNumber", 3};
const M::RoomPiece kChair{&M::chairObj, "chairNumber", 4};
const M::RoomPiece kCarpet{&M::QaleenObj, "QaleenNumber", 5};
// The order the stored room is put back in.
const M::RoomPiece* const kApplyOrder[] = {&kMirror, &kTable, &kBed, &kChair, &kCarpet, &kLight};

// Added to the button's world position, so a button at y 3 opens its grid at y 1 with x and z
// unchanged.
constexpr rt::Vec3 kGridBelowButton{0, -2, 0};

void setAll(const std::vector<rt::Ref<rt::SceneObject>>& objects, bool on) {
    for (const auto& o : objects) o->setActive(on);
}

// The item's UI sprite goes onto the piece's world sprite, so the grid icon and the furniture
// share one picture.
void dress(rt::SceneObject& piece, const rt::SceneObject& item) {
    piece.requirePart<rt::SpriteView>().setSprite(item.requirePart<rt::UiImage>().sprite());
}

} // namespace

// The two steps down must match the scene's nesting. Both applyDeco and changeItem count on them
// to reach the same item order.
rt::SceneObject& selection1::itemsOf(int grid) const {
    return rt::at(decoGrids, grid)->child(0).child(0);
}

void selection1::applyDeco() {
    rt::KeyStore& store = rt::runtime().keyStore();
    for (const RoomPiece* room : kApplyOrder) {
        rt::SceneObject& items = itemsOf(room->grid);
        int k = store.readInt(room->key, 0);
        // A stored pick can outlive a change of the grid: with 5 items, a stored 5 is out of range
        // and item 0 is shown. The store keeps its 5; only the display falls back.
        if (k < 0 || k >= items.childCount()) {
            rt::logLine(describeForFault() + ": stored " + room->key + " " + std::to_string(k) +
                        " is no item of its grid; showing item 0");
            k = 0;
        }
        dress(*(this->*room->piece), items.child(k));
    }
}

void selection1::showDecoration() {
    homebtn->setActive(false);
    handPointer->setActive(false);
    decotn->setActive(false);
    backbtn->setActive(true);
    setAll(decobuttons, true);
    setAll(decoGrids, false);
    setAll(girls, false);
}

// The button's name is read as the grid's index, and a name without a valid index changes nothing
// on screen. The pressed button hides behind its open grid and stays hidden until cross or
// showDecoration turns the buttons on again.
void selection1::showGrid(rt::Ref<rt::SceneObject> go) {
    std::optional<int> g = indexBelow(*go, {decoGrids.size()}, "item grid");
    if (!g) return;
    setAll(decoGrids, false);
    rt::SceneObject& grid = *decoGrids[*g];
    grid.setActive(true);
    grid.setPosition(go->position() + kGridBelowButton);
    go->setActive(false);
    // Scrolling stays off while a grid is open; cross turns it back on.
    setScrolling(false);
}

void selection1::cross() {
    setAll(decobuttons, true);
    setAll(decoGrids, false);
    setScrolling(true);
}

// Shared by the change methods. It works from the UI object selected at that moment, whose name is
// the item's index, so it has to run from an item button's press.
void selection1::changeItem(const RoomPiece& room) {
    rt::SceneObject& pressed = *rt::selectedUiObject();
    rt::SceneObject& items = itemsOf(room.grid);
    std::optional<int> k = indexBelow(pressed, {static_cast<size_t>(items.childCount())}, room.key);
    if (!k) return;
    rt::SceneObject& piece = *(this->*room.piece);
    // The index is stored before the sprite changes, and applyDeco reads the same key to rebuild
    // the room.
    rt::runtime().keyStore().writeInt(room.key, *k);
    dress(piece, pressed);
    rt::punchSize(piece, rt::Vec3{1, 1, 1}, 0.5f);
    clickParticle->object().setPosition(piece.position());
    clickParticle->play();
    if (SoundManager* sounds = instanceFor(SoundManager::instance, *this, "SoundManager"))
        sounds->touchSounds->play();
}

void selection1::changeLight() {
    changeItem(kLight);
}
void selection1::changemirro() {
    changeItem(kMirror);
}
void selection1::changetable() {
    changeItem(kTable);
}
void selection1::changebed() {
    changeItem(kBed);
}
void selection1::changechair() {
    changeItem(kChair);
}
void selection1::changeQaleen() {
    changeItem(kCarpet);
}

} // namespace game
