#pragma once
// Stand-ins for the drawing and UI parts, with just what the pointer asks of them.
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/input/SortingOrderSource.h"
#include "platform/ui/UiGate.h"
#include "platform/ui/UiHitTarget.h"

namespace rt::test {

struct FakeSprite : ScenePart {
    int sortingOrder = 0;
    static std::optional<int> orderOf(const SceneObject& o) {
        auto* s = o.getPart<FakeSprite>();
        return s && s->enabled() ? std::optional<int>(s->sortingOrder) : std::nullopt;
    }
};

// Lets presses see FakeSprite orders for the life of a test.
struct FakeSpriteOrders {
    FakeSpriteOrders() { setSortingOrderLookup(&FakeSprite::orderOf); }
    ~FakeSpriteOrders() { setSortingOrderLookup(nullptr); }
};

// A rectangle of `size` centred on the object.
struct FakeImage : ScenePart, UiHitTarget {
    bool raycast = true;
    Vec2 size{1, 1};
    int canvasOrder = 0;
    bool raycastTarget() const override { return raycast; }
    bool containsWorldPoint(Vec2 p) const override {
        Vec3 c = object().position();
        return std::abs(p.x - c.x) <= size.x / 2 && std::abs(p.y - c.y) <= size.y / 2;
    }
    int canvasSortingOrder() const override { return canvasOrder; }
};

struct FakeGroup : ScenePart, UiGate {
    bool canInteract = true, blocks = true, ignoreParents = false;
    bool interactable() const override { return canInteract; }
    bool blocksPointer() const override { return blocks; }
    bool ignoreParentGroups() const override { return ignoreParents; }
};

} // namespace rt::test
