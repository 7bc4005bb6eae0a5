#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"

namespace rt {
class Schema;
}

namespace game {

// A hint arrow sliding back and forth to a marker. With isOnUpdate it asks again every frame,
// so it follows a marker that moves (an unmoved marker gives an identical request, which the
// tween service drops).
class ArrowAnimate : public rt::SceneScript {
public:
    rt::Ref<rt::SceneObject> moveToObj;
    rt::Ref<rt::SceneObject> Arrow;
    bool isAnimate = false;
    bool isColorChange = false;
    bool isOnUpdate = false;
    float AnimSpeed = 0.3f; // seconds per pass
    std::vector<rt::SpritePtr> arrowSprs;
    rt::Color ArrowColor;

    void onActivated() override;
    void onFrame() override;
    static void describe(rt::Schema& s);

private:
    void slide();
};

} // namespace game
