#pragma once
// The drag component of every spa tool, tool tip and wax strip: per-tool set-up on press and
// undo on release, following the finger, the glide home in the parent's space, and the spa's
// contact table, which turns overlaps into calls of Level1Manager.
#include "levels/common/LevelDragToolState.h"
#include "platform/core/SceneScript.h"

namespace game {

class Level1Manager;
class SoundsManagerr;

class Drag : public rt::SceneScript, public LevelDragToolState {
public:
    // The last clamped world x and y of the hand named "FrontHandMove" while it is dragged.
    float x = 0;
    float y = 0;

    void onBegin() override;
    void onFrame() override;
    void onPress() override;
    void onDragMove() override;
    void onRelease() override;
    void onOverlapBegin(rt::SceneObject& other) override;
    void onOverlapStay(rt::SceneObject& other) override;

    // 1 s after a release, a finished tool's helpers go off.
    rt::Routine wait();

    // The scene's controller and sound holder, or null with one log line.
    Level1Manager* controller() const;
    SoundsManagerr* sounds() const;

    static void describe(rt::Schema& s);
};

} // namespace game
