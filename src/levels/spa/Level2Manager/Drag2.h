#pragma once
// The nail-art drag component: on the two tools, on their tips, on the grid items and on the
// preview that a grid item drives. It follows the finger, glides home in its parent's space,
// moves and hides the preview, and turns the tips' and the preview's contacts into calls of
// the controller.
#include "levels/common/LevelDragToolState.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"

namespace game {

class Level2Manager;
class SoundsManagerr;

class Drag2 : public rt::SceneScript, public LevelDragToolState {
public:
    // The preview that this grid item drives (the controller's dummySprite).
    rt::Ref<rt::SceneObject> dragged;

    void onBegin() override;
    void onFrame() override;
    void onPress() override;
    void onDragMove() override;
    void onRelease() override;
    void onOverlapBegin(rt::SceneObject& other) override;

    static void describe(rt::Schema& s);

private:
    bool isGridItem() const;
    void pressGridItem(Level2Manager& c);
    void releaseGridItem(Level2Manager& c);
    Level2Manager* controller() const;
    SoundsManagerr* sounds() const;
};

} // namespace game
