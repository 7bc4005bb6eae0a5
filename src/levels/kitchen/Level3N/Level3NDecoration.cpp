// The decoration of the finished cake: the category bar and its grids, items dropped onto their
// places, sticker images and the stickers stamped with them.
#include "levels/common/DecorationGrid.h"
#include "levels/common/LevelTweens.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level4N/Level4N.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiEventSystem.h"
#include "shell/helpers/IndexName.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {

constexpr float kGridTime = 0.5f;
constexpr float kGridsOut = 200;
// Shorter than the 0.5 s that placeDecoration waits, so the preview has landed for about 0.2 s
// before it is swapped for the placed item.
constexpr float kFallTime = 0.3f;

// A grid whose items drop onto one place of the cake.
struct ItemGrid {
    // The name handed to pressedIndex with the press; routine below is the one traced once the
    // item is placed.
    const char* handler;
    const char* routine;
    Level3N::Sprites Level3N::*images;
    // Serves twice: its position is where the preview falls to, and the object itself then shows
    // the chosen sprite.
    Level3N::ObjectRef Level3N::*place;
    // The y at which the preview starts its fall, with x and z at 0.
    float height;
    rt::Routine (Level3N::*wait)(Level3N::ObjectRef);
};

// The order matters: grid n is entry n - 1, and the decoWait routine in each row must pass that
// same n to placeDecoration, or the preview and the placed item would use different images.
const ItemGrid kItemGrids[] = {
    {"changeDeco1", "decoWait", &Level3N::Dec1Images, &Level3N::DecN1, 6, &Level3N::decoWait},
    {"changeDeco2", "decoWait2", &Level3N::Dec2Images, &Level3N::DecN2, 6, &Level3N::decoWait2},
    {"changeDeco3", "decoWait3", &Level3N::Dec3Images, &Level3N::DecN3, 10, &Level3N::decoWait3},
    {"changeDeco4", "decoWait4", &Level3N::Dec4Images, &Level3N::DecN4, 10, &Level3N::decoWait4},
    {"changeDeco5", "decoWait5", &Level3N::Dec5Images, &Level3N::DecN5, 10, &Level3N::decoWait5},
};

void moveWorldLinear(rt::SceneObject& object, rt::Vec3 to) {
    moveWorld(object, to, kGridTime, rt::EaseCurve::linear);
}

// The cake stops taking part in the physics; its sticker area keeps its own hit area.
void removeBody(rt::SceneObject& cake) {
    // Without a body there is nothing to remove, so a repeated call does no harm.
    if (auto* body = cake.getPart<rt::PhysicsBody2D>()) cake.removePart(*body);
}

} // namespace

// Reached from ballwait once the ball is on the cake. The button bar comes in the same way in
// every scene; the scene then decides which cake moves, where to and how it is scaled.
void Level3N::startDecoration() {
    trace("startDecoration done");
    completion();
    gridBtns->setActive(true);
    moveWorldLinear(*gridBtns, rightPos->position());
    if (inScene("level5")) {
        moveWorldLinear(*doughcake, {-0.75f, -1.7f, 0});
        removeBody(*doughcake);
        rt::tweenScale(*doughcake, {0.77f, 0.77f, 0.77f}, 0.5f);
    } else if (inScene("level4")) {
        Level4N* second = instanceFor(Level4N::instance, *this, "Level4N");
        // The bar is already on its way in here; without a Level4N only the cake's move and the
        // topper are skipped.
        if (!second) return;
        moveWorldLinear(*second->cake, {1.78f, -1.61f, 0});
        rt::SceneObject& topper = second->cake->child(1).child(2);
        topper.setActive(true);
        topper.setLocalScale({3, 3, 3});
    } else {
        moveWorldLinear(*doughcake, {-2.2f, -1, 0});
        removeBody(*doughcake);
        rt::tweenScale(*doughcake, {0.72f, 0.72f, 0.72f}, 0.5f);
    }
}

// Every grid goes out of sight below the anchor; the chosen one's move in replaces its move out.
void Level3N::showDecoGrids() {
    // The index is checked against the number of grids, and a press that gives none leaves the
    // grids where they are.
    const auto index = pressedIndex("showDecoGrids", {decGrids.size()});
    if (!index) return;
    const rt::Vec3 bottom = BottomPos->position();
    for (const ObjectRef& grid : decGrids) {
        grid->setActive(true);
        moveWorldLinear(*grid, bottom - rt::Vec3{0, kGridsOut, 0});
    }
    // Has to follow the loop, which sends the chosen grid out as well; run earlier, this move
    // would be the one replaced.
    moveWorldLinear(*rt::at(decGrids, *index), bottom);
    decodonebtn->setActive(true);
}

// The preview falls onto the place; the place takes the item 0.5 s later.
void Level3N::dropDecoration(int grid) {
    const ItemGrid& g = kItemGrids[grid - 1];
    const Sprites& images = this->*g.images;
    const auto index = pressedIndex(g.handler, {images.size()});
    if (!index) return;
    // Kept now and passed to the routine, because another button may be selected by the time the
    // wait ends.
    ObjectRef button = rt::selectedUiObject();
    tempDeco->requirePart<rt::SpriteView>().setSprite(rt::at(images, *index));
    // A fall still running from an earlier press would otherwise go on moving the shared preview
    // away from its new start.
    rt::stopTweens(*tempDeco);
    tempDeco->setPosition({0, 10, 0});
    tempDeco->setActive(true);
    tempDeco->setPosition({0, g.height, 0});
    moveLocal(*tempDeco, (this->*g.place)->position(), kFallTime, rt::EaseCurve::linear);
    startRoutine((this->*g.wait)(button));
}

rt::Routine Level3N::placeDecoration(int grid, ObjectRef button) {
    co_await rt::WaitSeconds{0.5f};
    const ItemGrid& g = kItemGrids[grid - 1];
    const Sprites& images = this->*g.images;
    // Worked out again from the remembered button, not from the current selection, so the placed
    // item matches the one that was pressed.
    const auto index = indexBelow(*button, {images.size()}, "decoration");
    if (!index) co_return;
    if (grid == 1) rt::logLine(rt::toText(*index));
    tempDeco->setActive(false);
    rt::SceneObject& place = *(this->*g.place);
    place.setActive(true);
    const rt::SpritePtr& item = rt::at(images, *index);
    place.requirePart<rt::SpriteView>().setSprite(item);
    rt::punchSize(place, {1, 1, 1}, 0.4f);
    completion();
    // In "level3" the places of grids 1 and 5 are made of several sprites: each direct child gets
    // the same image and must have a SpriteView.
    if (inScene("level3") && (grid == 1 || grid == 5))
        for (rt::SceneObject* child : place.children()) child->requirePart<rt::SpriteView>().setSprite(item);
    trace(std::string(g.routine) + " done");
}

void Level3N::changeDeco1() {
    dropDecoration(1);
}
void Level3N::changeDeco2() {
    dropDecoration(2);
}
void Level3N::changeDeco3() {
    dropDecoration(3);
}
void Level3N::changeDeco4() {
    dropDecoration(4);
}
// In "level5" the fifth grid holds sticker images.
void Level3N::changeDeco5() {
    // The sticker branch leaves DecN5 and the falling preview untouched; it only changes the image
    // for the next stamps.
    if (inScene("level5"))
        chooseSticker(Dec5Images, "changeDeco5");
    else
        dropDecoration(5);
}
void Level3N::changeDeco6() {
    chooseSticker(Dec6Images, "changeDeco6");
}

// The table's routines take just the button, so each of these wrappers supplies its own grid
// number.
rt::Routine Level3N::decoWait(ObjectRef obj2) {
    return placeDecoration(1, std::move(obj2));
}
rt::Routine Level3N::decoWait2(ObjectRef obj2) {
    return placeDecoration(2, std::move(obj2));
}
rt::Routine Level3N::decoWait3(ObjectRef obj2) {
    return placeDecoration(3, std::move(obj2));
}
rt::Routine Level3N::decoWait4(ObjectRef obj2) {
    return placeDecoration(4, std::move(obj2));
}
rt::Routine Level3N::decoWait5(ObjectRef obj2) {
    return placeDecoration(5, std::move(obj2));
}

void Level3N::chooseSticker(const Sprites& images, const char* handler) {
    const auto index = pressedIndex(handler, {images.size()});
    if (!index) return;
    trace(std::string(handler) + " done");
    rt::punchSize(*rt::selectedUiObject(), {1, 1, 1}, 0.5f);
    // sp carries the choice over to GenerateDeco, which reads it at every stamp until another
    // sticker is chosen.
    sp->setSprite(rt::at(images, *index));
    completion();
    taptap->setActive(true);
    startRoutine(tapWait());
}

// The cake's child is switched on before the wait and stays on; only taptap goes away after 3 s.
// The child is found by index, so the order of the cake's children must be kept.
rt::Routine Level3N::tapWait() {
    if (inScene("level4")) {
        if (Level4N* second = instanceFor(Level4N::instance, *this, "Level4N"))
            second->cake->child(4).setActive(true);
    } else {
        doughcake->child(8).setActive(true);
    }
    co_await rt::WaitSeconds{3};
    taptap->setActive(false);
}

// A sticker where the cake was tapped; it stays only if it lands on the sticker area.
void Level3N::GenerateDeco(rt::Vec3 pos) {
    rt::SceneObject& sticker = rt::runtime().spawn(*DecoPrefabe, pos);
    // Each sticker takes the image sp holds at that moment, so a later choice leaves the ones
    // already stamped as they are.
    sticker.requirePart<rt::SpriteView>().setSprite(sp->sprite());
    sticker.setActive(true);
    trace("GenerateDeco done");
    completion();
}

} // namespace game
