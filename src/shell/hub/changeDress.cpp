/*
 * Dresses the figure once, at begin, by giving each view the sprite at the stored girl number. The
 * tables pair a view with its sprite array as pointers to members, and onBegin walks them. The
 * number is checked against the same arrays that are then read, so they all show the same girl.
 */
#include "shell/hub/changeDress.h"

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/Index.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "shell/helpers/IndexName.h"

namespace game {

namespace {

using C = changeDress;
using Look = std::pair<rt::Ref<rt::SpriteView> C::*, std::vector<rt::SpritePtr> C::*>;

// In this order; the hair only where dressesHair says.
constexpr Look kLooks[] = {{&C::Face, &C::FaceImages},
                           {&C::Body, &C::BodyImages},
                           {&C::Arm, &C::ArmImages},
                           {&C::CloseEye, &C::EyeImages},
                           {&C::Dress, &C::DressImages}};
constexpr Look kHair = {&C::hairs, &C::HairsImages};

// The scenes where the figure wears the chosen girl's hair too.
bool dressesHair() {
    // The names are compared exactly, case included. In other scenes the hair view keeps the
    // sprite it has.
    const std::string& scene = rt::runtime().activeSceneName();
    return scene == "level3MakeUp" || scene == "DressUp2";
}

} // namespace

void changeDress::onBegin() {
    // Read once and used twice, so that the hair array is checked exactly when it is going to be
    // indexed.
    const bool hair = dressesHair();
    // Outside the scenes with the hair its array sets no bound.
    const std::size_t hairBound = hair ? HairsImages.size() : SIZE_MAX;
    // With six sprites in each of the five arrays and four hairs, a stored 5 dresses girl 5 in a
    // scene without the hair, but falls back to girl 0 in a scene with it.
    const int g = storedIndex("GirlNumber",
                              {FaceImages.size(), BodyImages.size(), ArmImages.size(), EyeImages.size(),
                               DressImages.size(), hairBound},
                              *this);
    // The views are used without a null test, so each must be set before begin; hairs is needed
    // only where the hair is worn.
    auto wear = [&](const Look& look) { (this->*look.first)->setSprite(rt::at(this->*look.second, g)); };
    for (const Look& look : kLooks) wear(look);
    if (hair) wear(kHair);
}

void changeDress::describe(rt::Schema& s) {
    s.field("FaceImages", &C::FaceImages)
        .field("Face", &C::Face)
        .field("BodyImages", &C::BodyImages)
        .field("Body", &C::Body)
        .field("ArmImages", &C::ArmImages)
        .field("Arm", &C::Arm)
        .field("EyeImages", &C::EyeImages)
        .field("CloseEye", &C::CloseEye)
        .field("DressImages", &C::DressImages)
        .field("Dress", &C::Dress)
        .field("HairsImages", &C::HairsImages)
        .field("hairs", &C::hairs);
}

} // namespace game
