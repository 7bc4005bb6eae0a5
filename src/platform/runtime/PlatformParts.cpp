/*
 * Lists the runtime's part classes under the names scene data uses for them. Registry::instance
 * runs this once, while the registry is still being set up, so everything here must go through the
 * parameter and not call instance() again. That also binds a class's describe function, which add
 * runs on first sight of the class.
 */
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/draw/LineTrail.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/draw/ViewCamera.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiEventBinding.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiScrollbar.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiToggle.h"

namespace rt {

// Every part class of the runtime that scene data can name.
void registerPlatformParts(Registry& registry) {
    // Being listed here is what makes a class findable by name; one that is reached just through
    // classInfo is found by type alone. The names must differ, because a later add under the same
    // name takes it over from the earlier class.
    registry.add<SpriteView>("SpriteView");
    registry.add<MaskShape>("MaskShape");
    registry.add<LineTrail>("LineTrail");
    registry.add<UiCanvas>("UiCanvas");
    registry.add<UiRect>("UiRect");
    registry.add<UiImage>("UiImage");
    registry.add<UiGroup>("UiGroup");
    registry.add<UiText>("UiText");
    registry.add<UiSlider>("UiSlider");
    registry.add<UiScrollbar>("UiScrollbar");
    registry.add<UiScrollView>("UiScrollView");
    registry.add<UiToggle>("UiToggle");
    registry.add<ClipPlayer>("ClipPlayer");
    registry.add<StateAnimator>("StateAnimator");
    registry.add<SoundSource>("SoundSource");
    registry.add<EffectEmitter>("EffectEmitter");
    registry.add<ViewCamera>("ViewCamera");
    registry.add<HitBox>("HitBox");
    registry.add<HitCircle>("HitCircle");
    registry.add<PhysicsBody2D>("PhysicsBody2D");
    registry.add<UiButton>("UiButton");
    registry.add<UiEventBinding>("UiEventBinding");
}

} // namespace rt
