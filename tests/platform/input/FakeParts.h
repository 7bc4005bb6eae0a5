#pragma once
// Stand-ins for the drawing parts, with just what the pointer asks of them.
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/input/SortingOrderSource.h"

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

} // namespace rt::test
