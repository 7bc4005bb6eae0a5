#pragma once
// The drag component of every pressable object of the cake scene: the tools dragged onto their
// targets, the three hold buttons held in place and the cake tapped to eat it. It gives the press
// feedback, sets up and undoes each tool's targets by its name or tag, follows the finger and
// glides the tool home after a release.
#include "levels/common/LevelDragToolState.h"
#include "platform/core/SceneScript.h"

namespace game {

class level5DragTool : public rt::SceneScript, public LevelDragToolState {
public:
    // The sorting order a cutter or tray item had before its press raised it.
    int itemOrder = 0;

    void onBegin() override;
    void onPress() override;
    void onDragMove() override;
    void onRelease() override;
    void onFrame() override;

    static void describe(rt::Schema& s);
};

} // namespace game
