#pragma once
#include <vector>

#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/draw/SpriteView.h"

namespace rt {
class Schema;
}

namespace game {

// Dresses a girl figure as the girl chosen last ("GirlNumber"): face, body, arm, closed eye and
// dress, and in two scenes the hair. Each array is indexed by girl.
class changeDress : public rt::SceneScript {
public:
    std::vector<rt::SpritePtr> FaceImages;
    rt::Ref<rt::SpriteView> Face;
    std::vector<rt::SpritePtr> BodyImages;
    rt::Ref<rt::SpriteView> Body;
    std::vector<rt::SpritePtr> ArmImages;
    rt::Ref<rt::SpriteView> Arm;
    std::vector<rt::SpritePtr> EyeImages;
    rt::Ref<rt::SpriteView> CloseEye;
    std::vector<rt::SpritePtr> DressImages;
    rt::Ref<rt::SpriteView> Dress;
    std::vector<rt::SpritePtr> HairsImages;
    rt::Ref<rt::SpriteView> hairs;

    void onBegin() override;

    static void describe(rt::Schema& s);
};

} // namespace game
