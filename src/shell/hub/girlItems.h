#pragma once
#include <vector>

#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"

namespace rt {
class Schema;
}

namespace game {

// Shows the hair, shades, dress and lips of the girl picked in the hub ("girlSelected").
class girlItems : public rt::SceneScript {
public:
    // Written at onBegin, never cleared; empty once its scene has ended.
    static inline rt::Ref<girlItems> instance;
    static rt::Ref<girlItems> Instance() { return instance; }

    // The girl shown.
    int girlSelected = 0;
    // Indexed by girl, equally long.
    std::vector<rt::Ref<rt::SceneObject>> hair;
    std::vector<rt::Ref<rt::SceneObject>> shades;
    std::vector<rt::Ref<rt::SceneObject>> dress;
    // The open mouth, then the closed one.
    std::vector<rt::Ref<rt::SceneObject>> lips;
    std::vector<rt::SpritePtr> lipOpen;
    std::vector<rt::SpritePtr> lipClose;

    void onBegin() override;
    void changeGirlSprites();

    static void describe(rt::Schema& s);
};

} // namespace game
