#pragma once
// A sticker stamped on the cake. It has no fields: its tag is its state, "Player" while it is
// new and "done" once it has landed on the cake's sticker area.
#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

class decoPrefabe : public rt::SceneScript {
public:
    void onBegin() override;
    void onOverlapBegin(rt::SceneObject& other) override;
    void onPress() override;

    // A sticker that has not landed 0.2 s after it began goes.
    rt::Routine waittt();

    static void describe(rt::Schema& s);
};

} // namespace game
