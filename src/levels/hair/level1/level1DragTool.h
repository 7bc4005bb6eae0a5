#pragma once
// The drag component of every hair salon tool and of the steamer button: press feedback and the
// tool's set-up on press, following the finger, the undo on release, and the glide home.
#include "levels/common/LevelDragToolState.h"
#include "platform/core/SceneScript.h"

namespace game {

class level1;

class level1DragTool : public rt::SceneScript, public LevelDragToolState {
public:
    // Set by every press; while false the drag does not move the tool.
    bool isDrag = false;

    void onBegin() override;
    void onPress() override;
    void onDragMove() override;
    void onRelease() override;
    void onFrame() override;

    rt::Routine enableScroll();

    static void describe(rt::Schema& s);

private:
    level1* controller() const;
};

} // namespace game
