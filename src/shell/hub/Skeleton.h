#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"

namespace rt {
class Schema;
}

namespace game {

// A character built from parts by its number, switched by character buttons (named by number),
// the pressed one enlarged. The parts are found by position under its object: child 0 the body
// with the right and left leg, child 1 with the face and the right and left arm, and the closed
// eyes of the EyeClose on child 1.
class Skeleton : public rt::SceneScript {
public:
    // Indexed by character number.
    std::vector<rt::SpritePtr> BodySprite;
    std::vector<rt::SpritePtr> RightLegSprite;
    std::vector<rt::SpritePtr> LeftLegSprite;
    std::vector<rt::SpritePtr> RightArmSprite;
    std::vector<rt::SpritePtr> LeftArmSprite;
    std::vector<rt::SpritePtr> FaceSprite;
    std::vector<rt::SpritePtr> EyesSprite;

    void onBegin() override;
    void ChangeSkeleton();
    // Grows obj by 0.1 unless it is the one grown last; its siblings under parent go back first.
    // The giggle sound plays either way.
    void IncreaseSize(rt::SceneObject& obj, rt::SceneObject& parent);

    static void describe(rt::Schema& s);

private:
    void dress();
    // The characters that every part's array holds.
    std::size_t characters() const;

    int KittyNumber = 0;
    // The scale of the button grown last.
    rt::Vec3 tempSize{0, 0, 0};
};

} // namespace game
