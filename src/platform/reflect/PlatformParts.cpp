#include "platform/anim/ClipPlayer.h"
#include "platform/anim/StateAnimator.h"
#include "platform/draw/LineTrail.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/reflect/Registry.h"

namespace rt {

// Every part class of the runtime that scene data can name.
void registerPlatformParts(Registry& registry) {
    registry.add<SpriteView>("SpriteView");
    registry.add<MaskShape>("MaskShape");
    registry.add<LineTrail>("LineTrail");
    registry.add<ClipPlayer>("ClipPlayer");
    registry.add<StateAnimator>("StateAnimator");
}

} // namespace rt
