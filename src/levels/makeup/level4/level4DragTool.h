#pragma once
// The drag component of the make-up brushes: the tip's hit area is on only while a brush is
// held, the pulse stops meanwhile, and a released brush glides home at 7 units per second of
// game time.
#include "levels/common/LevelDragToolState.h"
#include "platform/core/SceneScript.h"

namespace game {

class level4DragTool : public rt::SceneScript, public LevelDragToolState {
public:
    void onBegin() override;
    void onPress() override;
    void onDragMove() override;
    void onRelease() override;
    void onFrame() override;

    static void describe(rt::Schema& s);
};

} // namespace game
