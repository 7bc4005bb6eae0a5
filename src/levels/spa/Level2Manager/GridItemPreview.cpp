/*
 * Runs a grid item's press and release on the controller's shared state. The press turns the
 * item's name into decoNUmber and gives dummySprite the kind as its name, which is how Drag2 later
 * pairs the preview with the slot of that name. The release sets the scroll view, hit area and
 * slot back.
 */
#include "levels/spa/Level2Manager/GridItemPreview.h"

#include <optional>
#include <string>

#include "levels/common/ToolParts.h"
#include "levels/spa/Level2Manager/Level2Manager.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/IndexName.h"

namespace game {

namespace {

// The item's index when its kind's sprites hold it (any index for a kind without sprites).
std::optional<int> itemIndex(const Level2Manager& c, const rt::SceneObject& item, const std::string& kind) {
    std::optional<int> index = parseIndex(item.name);
    if (!index) {
        rt::logLine(item.path() + ": grid item name \"" + item.name + "\" is no index; nothing is picked");
        return std::nullopt;
    }
    const Level2Manager::Sprites* sprites = c.itemSprites(kind);
    // With 6 sprites the indexes 0 to 5 pass and 6 is refused. A negative index would turn into a
    // huge unsigned value and be refused as well.
    if (sprites && static_cast<std::size_t>(*index) >= sprites->size()) {
        rt::logLine(item.path() + ": grid item " + item.name + " is outside the " +
                    rt::toText(static_cast<int>(sprites->size())) + " " + kind +
                    " sprites; nothing is picked");
        return std::nullopt;
    }
    return index;
}

} // namespace

void pickGridItem(Level2Manager& c, rt::SceneObject& item, rt::SceneObject& preview) {
    const std::string& kind = parentOf(item).name;
    std::optional<int> index = itemIndex(c, item, kind);
    if (!index) return;
    c.decoNUmber = *index;
    enableIfAny<rt::UiImage>(preview, true);
    enableIfAny<rt::SpriteView>(preview, true);
    if (c.sr) c.sr->setVertical(false);
    setHitBox(*c.dummySprite, true);
    // changeDummy takes no arguments, so the index and the kind's name are both stored before it
    // runs.
    c.dummySprite->name = kind;
    c.changeDummy();
    if (c.sr) c.sr->setHorizontal(false);
    if (rt::SceneObject* slot = c.slotNamed(kind)) slot->setActive(true);
}

// Sets fixed states rather than undoing the press, so a release after a refused press ends the
// same way.
void dropGridItem(Level2Manager& c, const rt::SceneObject& item) {
    // Vertical scrolling stays off.
    if (c.sr) c.sr->setHorizontal(true);
    setHitBox(*c.dummySprite, false);
    rt::SceneObject* slot = c.slotNamed(parentOf(item).name);
    if (slot && !slot->compareTag("9")) slot->setActive(false);
}

} // namespace game
