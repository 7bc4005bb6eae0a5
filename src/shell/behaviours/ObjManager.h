#pragma once
#include <vector>

#include "platform/anim/StateAnimator.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/ui/UiImage.h"

namespace rt {
class Schema;
}

namespace game {

// The data of one dress-up item slot; the kit reads and writes it. It remembers where it
// started so that a dragged item can go home.
class ObjManager : public rt::SceneScript {
public:
    rt::Ref<rt::SceneObject> obj;
    rt::Ref<rt::SceneObject> btn;
    rt::Ref<rt::UiImage> myImg;
    rt::Ref<rt::StateAnimator> myAC;
    rt::Ref<rt::EffectEmitter> myParticle;
    int myID = 0;
    int myGroup = 0;
    int rewardPrice = 0;
    rt::Vec3 myStartPos;
    bool isDragable = false;
    std::vector<rt::Ref<rt::SceneObject>> myParts;

    void onBegin() override;
    static void describe(rt::Schema& s);
};

} // namespace game
