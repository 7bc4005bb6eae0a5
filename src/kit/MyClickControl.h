#pragma once
// An object tapped through a row of pictures: the N-th tap shows the last one and completes.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/BoundEvent.h"

namespace game {

class MyClickControl : public rt::SceneScript {
public:
    rt::Ref<rt::SceneObject> arrow;
    rt::Ref<rt::SceneObject> hand;
    rt::Ref<rt::SceneObject> nextBtn;
    rt::Ref<rt::SceneObject> doneBtn;
    rt::Ref<rt::SceneObject> moreBtn;
    rt::Ref<rt::SceneObject> hAd;
    bool defaultStart = false;
    bool isClickable = false;
    std::vector<rt::SpritePtr> sprs;
    rt::BoundEvent OnComplete;
    int count = 0;

    void onBegin() override;
    void StartClick();
    void MyClick();
    void LevelFinished1();

    static void describe(rt::Schema& s);
};

} // namespace game
