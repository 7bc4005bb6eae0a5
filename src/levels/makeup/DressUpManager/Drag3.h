#pragma once
// The drag copy of the dress-up grid items. Pressing an item tagged "tool" shows the scene's
// ghost (dragged) with the item's picture, stops the open grid's vertical scrolling and zooms
// the girl toward what the category dresses; the ghost follows any held pointer, and the
// release hides it and brings the girl back. Unless isStop, the item itself follows the finger
// and glides home at 700 local units a second.
#include "levels/common/LevelDragToolState.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"

namespace game {

class DressUpManager;

class Drag3 : public rt::SceneScript, public LevelDragToolState {
public:
    rt::Ref<rt::SceneObject> dragged;

    void onBegin() override;
    void onPress() override;
    void onDragMove() override;
    void onRelease() override;
    void onFrame() override;

    static void describe(rt::Schema& s);

private:
    bool isTool() const;
    void showGhost(const DressUpManager* c);
    void hideGhost();
};

} // namespace game
