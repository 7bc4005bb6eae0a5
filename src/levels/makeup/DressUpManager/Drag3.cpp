/*
 * Turns presses, drags and releases on a dress-up grid item into movement of the item, its ghost
 * and the girl. onPress notes the item's resting place and, for a tool with a ghost, calls
 * showGhost and zooms the girl; onRelease undoes that through hideGhost and the scene's rest pose.
 * onFrame runs beside these callbacks and moves both the item on its way home and the ghost. The
 * open grid, the girl and the category come from DressUpManager::instance, and the steps that need
 * them are skipped when there is no controller.
 */
#include "levels/makeup/DressUpManager/Drag3.h"

#include <string>

#include "levels/common/DragMotion.h"
#include "levels/common/LevelTweens.h"
#include "levels/common/ToolParts.h"
#include "levels/makeup/DressUpManager/DressUpManager.h"
#include "platform/draw/SpriteView.h"
#include "platform/input/PointerInput.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiImage.h"
#include "shell/behaviours/RotateHelper.h"
#include "shell/helpers/HolderSound.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {

// Local units per second of game time.
constexpr float kGlideSpeed = 700;

struct Zoom {
    rt::Vec3 position;
    rt::Vec3 scale;
};

constexpr Zoom kLevel4Rest{{0.37f, -1.71f, 0}, {0.94f, 0.94f, 0.94f}};
constexpr Zoom kLevel4Face{{0.37f, 0, 0}, {1.2f, 1.2f, 0.6f}};
constexpr Zoom kLevel4Feet{{0.37f, -8.0f, 0}, {1.46f, 1.46f, 1.46f}};
constexpr Zoom kWhole{{0.37f, -2.0f, 0}, {1, 1, 1}};
constexpr Zoom kClose{{0.95f, -9.45f, 0}, {2, 2, 2}};

// The zoom of a press, by scene and open category.
const Zoom& zoomFor(const std::string& scene, int category) {
    // Category 1 gives the face zoom, 4 and 5 the feet zoom, and the others the pose a release
    // also leads to, so for category 2 the girl ends where she rests.
    if (scene == "Level 4") {
        if (category == 1) return kLevel4Face;
        if (category == 4 || category == 5) return kLevel4Feet;
        return kLevel4Rest;
    }
    // GridNumber starts at 0, so a press before a category opens shows her whole at scale 1;
    // category 3, for instance, doubles her.
    return category == 0 ? kWhole : kClose;
}

// The pose a release brings the girl back to, by scene only.
const Zoom& restFor(const std::string& scene) {
    return scene == "Level 3" ? kWhole : kLevel4Rest;
}

// The move takes 0.5 and the scaling 1, so she reaches her place while still growing.
void poseGirl(rt::SceneObject& girl, const Zoom& zoom) {
    moveLocal(girl, zoom.position, 0.5f, rt::EaseCurve::linear);
    scaleTo(girl, zoom.scale, 1, rt::EaseCurve::linear);
}

const std::string& sceneName() {
    return rt::runtime().activeSceneName();
}

} // namespace

bool Drag3::isTool() const {
    return object().compareTag("tool");
}

// Gives the item a home before its first press, because onFrame calls glideHomeLocal from the
// first frame on.
void Drag3::onBegin() {
    startPos = object().localPosition();
}

void Drag3::onPress() {
    isDone = false;
    rt::SceneObject& item = object();
    startPos = item.localPosition();
    DressUpManager* c = instanceFor(DressUpManager::instance, *this, "DressUpManager");
    if (c) {
        c->magicShine->object().setPosition(pointerWorld());
        c->magicShine->play();
    }
    playHolderSound(&SoundsManagerr::DropSound);
    // Other items, and tools without a ghost, get only the shine and the drop sound.
    if (!isTool() || !dragged) return;
    playHolderSound(&SoundsManagerr::dragSound);
    showGhost(c);
    if (c) poseGirl(*c->CurrentGirl, zoomFor(sceneName(), c->GridNumber));
}

void Drag3::showGhost(const DressUpManager* c) {
    rt::SceneObject& ghost = *dragged;
    rt::SceneObject& item = object();
    // The name is that of the item's parent, not of the item, and it stays on the ghost after the
    // release, since hideGhost leaves it.
    ghost.name = parentOf(item).name;
    enableIfAny<rt::UiImage>(ghost, true);
    enableIfAny<rt::SpriteView>(ghost, true);
    if (c && c->CurrentGrid) c->CurrentGrid->setVertical(false);
    setHitBox(ghost, true);
    // An item without a picture leaves the ghost's sprite as it is.
    auto* picture = item.getPart<rt::UiImage>();
    auto* sprite = ghost.getPart<rt::SpriteView>();
    if (picture && sprite) sprite->setSprite(picture->sprite());
}

void Drag3::onDragMove() {
    isDone = false;
    if (isStop) return;
    rt::SceneObject& item = object();
    item.setPosition(followPoint(item, false));
    stopAnimParts(item);
    // Stays disabled after the drag, as onRelease does not enable it again.
    enableIfAny<RotateHelper>(item, false);
}

void Drag3::onRelease() {
    // An item with isStop keeps isDone false, because onDragMove left it in its place.
    if (!isStop) isDone = true;
    playHolderSound(&SoundsManagerr::DropSound);
    if (!isTool()) return;
    playHolderSound(&SoundsManagerr::leaveSound);
    DressUpManager* c = instanceFor(DressUpManager::instance, *this, "DressUpManager");
    if (c && c->CurrentGrid) c->CurrentGrid->setVertical(true);
    if (dragged) hideGhost();
    if (c) poseGirl(*c->CurrentGirl, restFor(sceneName()));
}

void Drag3::hideGhost() {
    setHitBox(*dragged, false);
    enableIfAny<rt::UiImage>(*dragged, false);
    enableIfAny<rt::SpriteView>(*dragged, false);
}

void Drag3::onFrame() {
    // The step grows with the frame time: at 60 frames a second it is 700 / 60, about 11.7 units.
    glideHomeLocal(object(), *this, kGlideSpeed * rt::gameClock().deltaTime());
    if (!dragged) return;
    // Every item moves the one ghost, whichever was pressed, also while a grid scrolls.
    const rt::PointerInput& pointer = rt::pointerInput();
    if (pointer.held()) {
        const rt::Vec3 p = pointerWorld();
        dragged->setPosition({p.x, p.y, 0});
    }
    // Looks at the pointer, not at this item, so a release elsewhere also clears the hit box of a
    // ghost tagged "dummy".
    if (!pointer.releasedThisFrame() || !dragged->compareTag("dummy")) return;
    setHitBox(*dragged, false);
    if (sceneName() != "level5") return;
    if (DressUpManager* c = instanceFor(DressUpManager::instance, *this, "DressUpManager");
        c && c->CurrentGrid)
        c->CurrentGrid->setHorizontal(true);
}

void Drag3::describe(rt::Schema& s) {
    describeDragState<Drag3>(s);
    s.field("dragged", &Drag3::dragged);
}

} // namespace game
