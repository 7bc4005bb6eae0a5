/*
 * Builds a figure by giving each body part the sprite at one character number. onBegin restores
 * that number from the key store, ChangeSkeleton takes it from the name of the pressed button, and
 * both then call dress, which reads KittyNumber. Both also bound it by characters(), so dress can
 * index every array in kParts. A number picked by button is not written back to the store here.
 */
#include "shell/hub/Skeleton.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/core/Index.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteView.h"
#include "platform/reflect/Schema.h"
#include "shell/behaviours/EyeClose.h"
#include "shell/helpers/GrowSelected.h"
#include "shell/helpers/HolderSound.h"
#include "shell/helpers/IndexName.h"
#include "shell/helpers/ObjectParts.h"
#include "shell/helpers/PressedButton.h"

namespace game {

namespace {

constexpr float kGrow = 0.1f;

// One row of the dressing table: where the part sits under the figure and which array feeds it.
// The row {1, 2, LeftArmSprite} means the third child of the second child.
struct Part {
    int child;
    // Under the child: -1 for the child itself.
    int grandchild;
    // A pointer to member, so one constant table serves every Skeleton.
    std::vector<rt::SpritePtr> Skeleton::*sprites;
};

// In dressing order; the closed eyes follow.
constexpr Part kParts[] = {{0, -1, &Skeleton::BodySprite},   {0, 0, &Skeleton::RightLegSprite},
                           {0, 1, &Skeleton::LeftLegSprite}, {1, 1, &Skeleton::RightArmSprite},
                           {1, 2, &Skeleton::LeftArmSprite}, {1, 0, &Skeleton::FaceSprite}};

} // namespace

void Skeleton::onBegin() {
    KittyNumber = storedIndex("CurrentKitty", {characters()}, *this);
    dress();
}

std::size_t Skeleton::characters() const {
    // Starts at the largest value so that the first array sets the count: lengths 5, 4 and 6 give
    // 4. EyesSprite is not in kParts and does not lower it.
    std::size_t n = SIZE_MAX;
    for (const Part& p : kParts) n = std::min(n, (this->*p.sprites).size());
    return n;
}

void Skeleton::dress() {
    for (const Part& p : kParts) {
        rt::SceneObject& child = object().child(p.child);
        rt::SceneObject& part = p.grandchild < 0 ? child : child.child(p.grandchild);
        part.requirePart<rt::SpriteView>().setSprite(rt::at(this->*p.sprites, KittyNumber));
    }
    // The closed eyes only where the figure has them and a sprite for this number.
    const EyeClose* eyes = object().child(1).getPart<EyeClose>();
    rt::SpriteView* closed = eyes && eyes->closeEye ? eyes->closeEye->getPart<rt::SpriteView>() : nullptr;
    // EyesSprite may be shorter than the other arrays, so it is tested on its own. When it has no
    // entry for the number, the closed eyes keep the sprite they have.
    if (closed && KittyNumber < static_cast<int>(EyesSprite.size()))
        closed->setSprite(EyesSprite[static_cast<std::size_t>(KittyNumber)]);
}

void Skeleton::ChangeSkeleton() {
    std::optional<PressedIndex> pressed = pressedIndex(describeForFault(), "character", {characters()});
    if (!pressed) return;
    KittyNumber = pressed->index;
    dress();
    IncreaseSize(*pressed->button, parentOf(*pressed->button));
}

void Skeleton::IncreaseSize(rt::SceneObject& obj, rt::SceneObject& parent) {
    // tempSize starts at zero, so a first button at scale 1 grows to 1.1. Pressed again it equals
    // tempSize and stays at 1.1.
    growSelected(obj, parent, tempSize, kGrow);
    playHolderSound(&SoundsManagerr::GuggleSound, this);
}

void Skeleton::describe(rt::Schema& s) {
    using C = Skeleton;
    s.field("BodySprite", &C::BodySprite)
        .field("RightLegSprite", &C::RightLegSprite)
        .field("LeftLegSprite", &C::LeftLegSprite)
        .field("RightArmSprite", &C::RightArmSprite)
        .field("LeftArmSprite", &C::LeftArmSprite)
        .field("FaceSprite", &C::FaceSprite)
        .field("EyesSprite", &C::EyesSprite);
    s.method("ChangeSkeleton", &C::ChangeSkeleton);
}

} // namespace game
