#pragma once
#include <vector>

#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/UiImage.h"

namespace rt {
class Schema;
}

namespace game {

// A mouth overlay that talks while a dialogue line is typed: frames 0, 1, 2, 1, 0 of its set
// over and over, resting on frame 0 when stopped.
class LipControl : public rt::SceneScript {
public:
    // StartAnim and StopAnimation act only when set.
    bool isScriptControl = false;
    int myId = 0;
    // A marker per set: the mouth takes its world position and local scale.
    std::vector<rt::Ref<rt::SceneObject>> myPos;
    // Three frames each: the resting mouth, then opening further.
    std::vector<rt::SpritePtr> sprs0;
    std::vector<rt::SpritePtr> sprs1;
    std::vector<rt::SpritePtr> sprs2;
    std::vector<rt::SpritePtr> sprs3;
    std::vector<rt::SpritePtr> sprs4;
    rt::Ref<rt::UiImage> myImg;
    std::vector<rt::SpritePtr> curSprs;

    void onBegin() override;

    void InitLipSetup();
    void SetSprite(int n);
    void SetPosition(int n);
    void StartAnim();
    void StopAnimation();
    rt::Routine StartLipAnim(float delay);

    static void describe(rt::Schema& s);

private:
    void showFrame(int k);
};

} // namespace game
