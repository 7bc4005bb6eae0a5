/*
 * Declares the state and entry points of the bounded rub tool, all of them public except the
 * bounds test and the phase choice, which stay internal steps. Every flag, number and limit starts
 * at false or zero and the lists start empty, so an instance has nothing to rub until its fields
 * are assigned.
 */
#pragma once
// A rub tool kept inside a rectangle that runs up to four rub phases in turn, each with its own
// spot set and mode and its own completion event.
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/ui/BoundEvent.h"
#include "shell/behaviours/EyeBlinkControl.h"

namespace game {

class DragLimitControl : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    rt::Ref<rt::SceneObject> hand;
    rt::Ref<rt::SceneObject> loader;
    rt::Ref<rt::SceneObject> bar;
    rt::Ref<rt::SceneObject> toolHit;
    rt::Ref<rt::SceneObject> myPart;
    rt::Ref<rt::EffectEmitter> cleanParticle;
    bool defaultStart = false;
    bool isResetPosition = false;
    bool isPlusMode = false;
    bool isParticleOnType = false;
    int soundIndex = 0;
    int particleEmitRate = 0;
    float fadeValue = 0;
    float hitValue = 0;
    int activityCount = 0;
    // The four limits default to 0, so until they are assigned the edges coincide and enclose no
    // area.
    float rightL = 0;
    float leftL = 0;
    float upL = 0;
    float downL = 0;
    Objects dust;
    Objects dust1;
    Objects enableObjs;
    Objects dustGroup;
    Objects dustGroup1;
    Objects dustGroup2;
    std::vector<rt::Ref<EyeBlinkControl>> eyes;
    // Held by value, so the events live exactly as long as this script.
    std::vector<rt::BoundEvent> activities;
    bool isCleanStart = false;
    float scaleVal = 0;
    rt::Vec3 startPos;
    rt::Ref<rt::SceneObject> curObj;
    rt::Ref<rt::SceneObject> curHitObj;
    rt::Ref<rt::SceneObject> endObj;

    void onBegin() override;
    void StartTool();
    void ShowTool();
    void BeginDragObj(rt::SceneObject* obj);
    void DragObj();
    void EndDragObj();
    void ProgressEndCheck();
    void GotoActivity();
    void EyeClose();
    void EyeOpen();

    static void describe(rt::Schema& s);

private:
    // Const and given a copy of the point, so testing a position changes neither the tool nor the
    // current phase.
    bool inside(rt::Vec3 p) const;
    void choosePhase();
};

} // namespace game
