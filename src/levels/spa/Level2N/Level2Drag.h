#pragma once
// The drag component of the salon's tools and tips. It serves the nail-art grid items (tag
// "GridItem") and the photo scene's drawing tool (tag "circle4") too. A press gives the feedback
// of the tool's name or tag, a drag follows the finger unless the controller locked the tool, a
// release undoes the press and glides home in the parent's space, and the overlaps of the tips go
// through the salon's contact table to Level2N.
#include "levels/common/LevelDragToolState.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"

namespace game {

class Level2N;
class Level2Manager;
class PictureManager;
class SoundsManagerr;

class Level2Drag : public rt::SceneScript, public LevelDragToolState {
public:
    // The preview that a grid item moves while the item stays in its grid.
    rt::Ref<rt::SceneObject> dragged;

    void onBegin() override;
    void onFrame() override;
    void onPress() override;
    void onDragMove() override;
    void onRelease() override;
    void onOverlapBegin(rt::SceneObject& other) override;
    void onOverlapStay(rt::SceneObject& other) override;
    void onOverlapEnd(rt::SceneObject& other) override;

    // 1 s on, a finished tool's helpers go off; nothing starts it.
    rt::Routine wait();

    // The instances of the scene loaded now, or null with one log line.
    Level2N* salon() const;
    Level2Manager* nailArt() const;
    PictureManager* photo() const;
    SoundsManagerr* sounds() const;

    static void describe(rt::Schema& s);

private:
    void pressTests();
    void releaseSteps();
    void followGhost();
};

} // namespace game
