#pragma once
// The second controller of "level4": the big bowl, the cake cutting, the biscuit jar, the plate
// and the finale, which only that scene has. Level3N's steps start its chains and its contact
// rows carry them on. It needs Level3N in the same scene for the objects both share.
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"
#include "platform/ui/UiSlider.h"

namespace game {

class Level3N;
class SoundManager23;
struct Pour4;

class Level4N : public rt::SceneScript {
public:
    // The second controller loaded now; written at onCreate, never cleared.
    static inline rt::Ref<Level4N> instance;
    static rt::Ref<Level4N> Instance() { return instance; }

    using ObjectRef = rt::Ref<rt::SceneObject>;

    rt::Ref<rt::UiSlider> statusSlider;
    ObjectRef BigBowl;
    ObjectRef FirstBowl;
    ObjectRef secondBowl;
    ObjectRef FirstBowlButton;
    ObjectRef SecondBowlButton;
    bool isPouring = false;
    bool isPouring1 = false;
    ObjectRef colorTool;
    ObjectRef FridgeBowl;
    ObjectRef cake;
    ObjectRef smoothTool;
    rt::Color cl;
    float fillValue = 0;
    std::vector<ObjectRef> maskCutter;
    int counter = 0;
    ObjectRef BiscuitWorking;
    ObjectRef BiscuitButton;
    bool isBiscuit = false;
    ObjectRef jar;
    ObjectRef plate;
    ObjectRef smallStove;
    ObjectRef matchBox;
    ObjectRef fridgeBowl2;
    bool isSecond = false;
    ObjectRef LipstickGrid;
    ObjectRef EatingCake;
    int eatCounter = 0;
    rt::Ref<rt::EffectEmitter> flowerEffect;
    ObjectRef levelUp;

    void onCreate() override;
    void onFrame() override;

    void completion();
    void startBigBowl();
    void startCakeCutting();
    void startLipstick();

    // Contact handlers of the kitchen items' table.
    void colorCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    void FridgeCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    void applyDough(rt::SceneObject& obj, rt::SceneObject& collision);
    void rubDough(rt::SceneObject& obj, rt::SceneObject& collision);
    void cutterRub(rt::SceneObject& collision);
    void matchBoxCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    void smallStoveTouch(rt::SceneObject& obj, rt::SceneObject& collision);
    void Bowl2Collider(rt::SceneObject& obj, rt::SceneObject& collision);
    void RubCake(rt::SceneObject& obj, rt::SceneObject& collision);
    void Eat(rt::SceneObject& obj, rt::SceneObject& collision);

    // Held buttons and the biscuit chain.
    void BowlOn1();
    void BowlOff1();
    void BowlOn2();
    void BowlOff2();
    void BiscuitOn();
    void BiscuitOff();
    void StartBiscuitWorking();
    void AfterBiscuit();

    rt::Routine colorWait();
    rt::Routine watttt(ObjectRef obj);
    rt::Routine doughwait();
    rt::Routine stoveWait();
    rt::Routine platewait(ObjectRef obj);
    rt::Routine Wait44();
    rt::Routine waitt();

    static void describe(rt::Schema& s);

private:
    void trace(const char* what);
    // The scene's kitchen controller and sound holder, or null with one log line.
    Level3N* kitchen();
    SoundManager23* sounds();
    void playSound(rt::Ref<rt::SoundSource> SoundManager23::*source);
    void stopSound(rt::Ref<rt::SoundSource> SoundManager23::*source);

    void pourOn(const Pour4& p);
    void pourOff(const Pour4& p);
    void stirOff();
    void pour1End();
    void pour2End();
    void biscuitEnd();
    void cutEnd(Level3N& k);
};

} // namespace game
