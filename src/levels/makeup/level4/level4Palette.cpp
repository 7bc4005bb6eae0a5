// The eye-shadow palette, which brings the shadow brush back with its spots armed again and
// from the second rub on adds a second shadow layer, and the lenses, which need no brush.
#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/makeup/level4/level4.h"
#include "levels/makeup/level4/level4DragTool.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"

namespace game {

namespace {

constexpr int kShadow = 1;
constexpr int kLens = 7;
constexpr rt::Vec3 kShadowReady{-2.16f, 0.79f, 0};
constexpr SpotState kSpotsArmed{true, false, true};

} // namespace

void level4::brushShadowRubOnPalletFun() {
    startRoutine(brushShadowRubOnPallet());
}

// Rubs may overlap: each names its clip from the count at its own start.
rt::Routine level4::brushShadowRubOnPallet() {
    rt::SceneObject& brush = *brushShadow;
    lockTool<level4DragTool>(brush, Pulse::keep);
    setTip(brush, false);
    brush.requirePart<rt::ClipPlayer>().play("brushShadowRub" + rt::toText(brushShadowCount + 1));
    rubSound->play();
    co_await rt::WaitSeconds{1.2f};
    rubSound->stop();
    if (brushShadowCount != 0) {
        brushShadowCount = 4;
        auto& second = rt::at(MakeUpFrontItems, kShadow)->child(0).requirePart<rt::SpriteView>();
        second.setMaskInteraction(rt::MaskInteraction::VisibleInsideMask);
        second.setEnabled(true);
    } else {
        brushShadowCount = 3;
    }
    startRoutine(brushShadowBlink2());
}

// The bar keeps its share: spots revealed after the rub add to it.
rt::Routine level4::brushShadowBlink2() {
    co_await rt::WaitSeconds{0.1f};
    setSpots(*rt::at(maskMakeUp, kShadow), kSpotsArmed);
    rt::SceneObject& brush = *brushShadow;
    brush.setActive(true);
    // Placed at once: a leave move frozen by the finish must not carry the brush off again.
    placeNow(brush, kShadowReady, Space::world);
    armTool<level4DragTool>(brush);
    MaskCounter = 0;
}

void level4::changeDec8() {
    std::optional<int> index = pressedIndex("lens", decSprites8.size());
    if (!index) return;
    rt::SceneObject& button = pressedButton();
    current = *index;
    IncreaseSize(button, parentOf(button));
    hitEffect->object().setPosition(button.position());
    hitEffect->play();
    showRaysAt(button, true);
    rt::SceneObject& lens = *rt::at(MakeUpFrontItems, kLens);
    burstAt(lens, true);
    completion->play();
    resetMask();
    auto& sprite = lens.requirePart<rt::SpriteView>();
    sprite.setEnabled(true);
    lens.setActive(true);
    // The two lens layers take the looks in turn, for the whole scene.
    const rt::SpritePtr& look = decSprites8[current];
    if (lenscount != 0) {
        lens.child(0).requirePart<rt::SpriteView>().setSprite(look);
        lenscount = 0;
    } else {
        sprite.setSprite(look);
        lenscount = 1;
    }
}

} // namespace game
