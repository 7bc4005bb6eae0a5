#pragma once
// The drag component of the second make-up scene's brushes and of their tips. A brush (named
// "brush") switches its pulse and tip while held and glides home 0.2 world units a frame; the
// tip ("brushCollider") holds the contact row that reveals a spot.
#include "levels/common/LevelDragToolState.h"
#include "platform/core/SceneScript.h"

namespace game {

class makeUpDrag : public rt::SceneScript, public LevelDragToolState {
public:
    void onBegin() override;
    void onPress() override;
    void onDragMove() override;
    void onRelease() override;
    void onFrame() override;
    void onOverlapBegin(rt::SceneObject& other) override;

    static void describe(rt::Schema& s);
};

} // namespace game
