#pragma once
// An object that follows a path of points at a fixed speed, hiding one point's marker every
// timeTravel seconds, with an optional line that fills along the way.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/ui/BoundEvent.h"

namespace game {

class PathAnimControl : public rt::SceneScript {
public:
    bool isDefaultStart = false;
    bool isScissor = false;
    bool isShoemake = false;
    bool isShoeCut = false;
    int soundId = 0;
    float animSpeed = 0;
    float lineStartFill = 0;
    float lineEndFill = 0;
    rt::Ref<rt::SceneObject> line;
    std::vector<rt::Ref<rt::SceneObject>> poses;
    rt::BoundEvent Oncomplete;
    float timeTravel = 0;
    int pathCount = 0;

    void onBegin() override;
    void StartAnimation();
    void GetTime();
    void AddPathPoint();
    void FillUpdate(float v);
    void OnAnim();
    void DoInvoke();

    static void describe(rt::Schema& s);
};

} // namespace game
