#pragma once
// The drag component of every kitchen item: the per-item set-ups on press and release, following
// the finger, the glide home, and the kitchen's contact table, whose rows call the handlers of
// Level3N and Level4N.
#include "levels/common/LevelDragToolState.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"

namespace game {

class Level3N;
class Level4N;

class Drage3 : public rt::SceneScript, public LevelDragToolState {
public:
    // Read by no operation.
    int order = 0;
    rt::Ref<rt::SceneObject> dragged;
    rt::Ref<rt::SceneObject> temp;
    rt::Ref<rt::SceneObject> TempParent;
    int itemOrder = 0;
    rt::SpritePtr tempSprite;

    void onBegin() override;
    void onPress() override;
    void onDragMove() override;
    void onRelease() override;
    void onFrame() override;
    void onOverlapBegin(rt::SceneObject& other) override;
    void onOverlapStay(rt::SceneObject& other) override;
    void onContactStay(rt::SceneObject& other) override;

    rt::Routine toolWait();

    // The controllers, or null with one log line.
    Level3N* level3() const;
    Level4N* level4() const;

    static void describe(rt::Schema& s);

private:
    void playLeaveSound();
};

} // namespace game
