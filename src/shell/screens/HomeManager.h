#pragma once
#include <string>
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

// The home screen of the activity levels: its objects fly in one after another, the terms panel
// flies in once per installation, and the level buttons show the locks and the finished levels
// of the level strings. A level button stores its level in "Grade" and opens "L1".
class HomeManager : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    rt::Ref<rt::SceneObject> Title;
    // Child k carries the k-th ambient effect.
    rt::Ref<rt::SceneObject> particleP;
    rt::Ref<rt::SceneObject> termsPanel;
    rt::Ref<rt::SceneObject> termsPanelStartPos;
    bool isTitleAnim = false;
    // Every object lands with the same ease and floats.
    bool isMenu = false;
    std::string levelStr;
    std::string levelFinishStr;
    Objects moveObjs;
    // Per fly-in object, the marker it flies in from.
    Objects startPoses;
    Objects btns;
    // Their count is the number of levels shown.
    Objects locks;
    Objects showGroup0;
    Objects showGroup1;
    Objects showGroup2;
    Objects showGroup3;
    std::vector<rt::Ref<rt::EffectEmitter>> rewParticles;
    // Per fly-in object, the seconds before the next one starts.
    std::vector<float> nextMoveObjDelayies;
    std::vector<float> animTimes;
    // The level strings decoded; not scene data.
    std::vector<bool> isLockOpened;
    std::vector<bool> isLevelComplete;
    // Built at onBegin from the children of particleP.
    std::vector<rt::Ref<rt::EffectEmitter>> particles;

    void onBegin() override;
    void onFrame() override;
    void AnimateIntro();
    void ParticleControl();
    void EnableFloating(int n);
    void LockControl();
    void LoadScene(int n);
    void ResetAndLoadMenu();
    void LearnMore();

    static void describe(rt::Schema& s);

private:
    rt::Routine flyIn();
    void flyInOne(std::size_t i);
    void afterFlyIn();
    const Objects* showGroup(std::size_t level) const;

    float posY = 0;
    std::vector<float> floatYs;
    std::vector<bool> isfloatAnim;
};

} // namespace game
