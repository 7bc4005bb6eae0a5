#pragma once
// The wash-and-care salon of the scenes "Level 1" and "Level 2": the hair wash, then the facial
// path ("Level 1") or the beard and grooming path (any other scene), then the styling stages. The
// tools decide nothing: their Level2Drag calls the handlers here.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "levels/common/ProgressRules.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/UiScrollbar.h"
#include "platform/ui/UiSlider.h"

namespace game {

class SoundsManagerr;

class Level2N : public rt::SceneScript {
public:
    // The controller of the salon loaded now; written at onCreate, never cleared.
    static inline rt::Ref<Level2N> instance;
    static rt::Ref<Level2N> Instance() { return instance; }

    using Sprites = std::vector<rt::SpritePtr>;
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;
    using Object = rt::Ref<rt::SceneObject>;

    // Girl and hair.
    Sprites NewHairs;
    Sprites DryerHairs;
    Object dryerHair;
    Object hairs;

    // Feedback.
    Object rays;
    rt::Ref<rt::EffectEmitter> fullScreenEffect;
    rt::Ref<rt::EffectEmitter> hitEffect;
    rt::Ref<rt::EffectEmitter> rubbingEffect;
    rt::Ref<rt::EffectEmitter> hitEffect2;
    Objects FullEffects;
    Object handIndi;
    Object HandIndi2;
    Object LevelComplete;

    // Progress.
    int MaskCounter = 0;
    rt::Ref<rt::UiSlider> StatusSlider;
    // The star meter; nothing here sets its value.
    rt::Ref<rt::UiSlider> statusSlider;

    // Sound button.
    bool isSound = false;
    rt::SpritePtr SoundOn;
    rt::SpritePtr SoundOff;

    // Trays and the wash.
    Object set1, set2, set3, set4;
    Object ShamptoTool;
    Object ShampDropParent;
    Object showerTool;
    Object waterDropParent;
    Object shampoLayer;
    Object towel;

    // Hand-over after the wash.
    Object faceCollider;
    Object Dryer;
    Object MaskTool;
    Object maskLayer;

    // The care paths.
    Object shower2;
    Object OilDropParent;
    Object OilTool;
    Object steamerTool;
    Object steamer;
    Object scessorTool;
    Object combTool;
    Object cutMaskParent;
    Object EyeBrowTool;
    Objects circles;
    Object cRemover;
    Object hRemover;
    int circleCount = 0;
    Object MaskTool2;
    Object FaceMask;
    Object shower3;
    Object WaterParent3;
    Object Towel3;
    bool isSecond = false;
    Object maskTool4;
    rt::SpritePtr UbtanLayer;
    Object CreamTool;
    Object Beard;
    Object CreamLayer;
    Object CreamMask;
    Object RazerTool;
    Object SprayTool;
    Object perfumeTool;
    Object CocTool;
    int counter = 0;
    rt::Color cl;
    Object HairDone;
    Object set5, set6, set7, set8;

    // Styling.
    Object styleGrid;
    Object StyleWorking;
    rt::Ref<rt::UiScrollbar> sb;
    int currentStyle = 0;
    Sprites StylesImage;
    bool isStyle = false;
    Sprites Wavyimages;
    Object StyleMaskParent;
    Object UpperLayer;
    Object LowerLayer;
    bool isStyleDone = false;
    Object colorGrid;
    Objects colorGrids;
    int currentColor = 0;
    rt::Ref<rt::UiScrollbar> colorSB;
    rt::Ref<rt::UiScrollbar> decoSB;
    Object deco;
    Object HairCollider;
    Objects decobtns;
    Object DecoPrefabe;
    Object StyleComb;
    Object Styledone;
    Objects StyleButtons;

    void onCreate() override;
    void onBegin() override;
    void onFrame() override;

    // Opening, the wash and the hand-over.
    void startSpa();
    rt::Routine toolcome();
    void ShampoCollider(rt::SceneObject& collision);
    rt::Routine shampoWait();
    void ShowerCollider(rt::SceneObject& collision);
    void towelCollider(rt::SceneObject& collision);
    rt::Routine TowelWait();
    void PlayFullEffect();
    void startStyling();

    // Scene buttons.
    void Home();
    void Replay();
    void LoadNextScene(std::string LevelName);
    void SoundSwitch();

    // The facial path; the dryer, the steamer and the second mask serve both paths.
    void DryerCollider(rt::SceneObject& collision);
    void ShowCoc(rt::SceneObject& obj, rt::SceneObject& collision);
    rt::Routine HideCoc(rt::Ref<rt::SceneObject> obj);
    void Set5Come();
    void EyeBrowCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    void steamerClick();
    rt::Routine steamerWait();
    void removeCircleFun(rt::SceneObject& currentCircle);
    rt::Routine removeCircle(rt::Ref<rt::SceneObject> currentCircle);
    rt::Routine cRemoverBlink();
    rt::Routine dRemoverBlink();
    void hRemoverRub(rt::SceneObject& curremtHead);
    void MaskCollider2(rt::SceneObject& collision);
    rt::Routine maskWait2();
    void showerCollider3(rt::SceneObject& collision);
    rt::Routine wait34();
    void towelCollider3(rt::SceneObject& collision);
    rt::Routine TowelWait2();
    void oilCollider(rt::SceneObject& collision);

    // The grooming path.
    void MaskCollider(rt::SceneObject& collision);
    rt::Routine maskWait();
    void showerCollider2(rt::SceneObject& collision);
    void scessorCollider(rt::SceneObject& collision);
    void combCollider(rt::SceneObject& collision);
    void CreameCome();
    void CreamMaskCollider(rt::SceneObject& collision);
    rt::Routine maskWait3();
    void CreamMaskCollider2(rt::SceneObject& collision);
    void SprayCollider(rt::SceneObject& collision);
    void SprayCollider2(rt::SceneObject& collision);

    // Styling, colour and decoration.
    void startStyleWorking();
    rt::Routine ButtonIn();
    void selectStyle();
    void selectStyle2();
    void StyleRub(rt::SceneObject& collision);
    void showColor();
    void selectColor();
    void showDeco();
    void changeDeco(rt::SceneObject& obj, rt::SceneObject& collision);
    rt::Routine decoWait(rt::Ref<rt::SceneObject> obj);
    void resetbtns(rt::SceneObject& obj);
    rt::Routine waitttt();
    void tweenOnUpdateCallBack1(float newValue);
    void tweenOnUpdateCallBack2(float newValue);
    void tweenOnUpdateCallBack3(float newValue);

    static void describe(rt::Schema& s);

private:
    using SoundField = rt::Ref<rt::SoundSource> SoundsManagerr::*;
    enum class Burst { random, fullScreen };

    // The three pieces every step is made of. A spot contact: the effect there, one more count,
    // the hint away, the sound unless sounding, the spot's mask to maskOn and its hit area off,
    // the bar up by 1/n of the parent; true once the count reaches the threshold.
    bool spotContact(rt::SceneObject& spot, const rt::SceneObject& parent, SoundField sound, bool maskOn,
                     SpotsNeeded needed);
    // The first half of every contact: effect at the point, one more count, the hint away.
    void touchAt(rt::Vec3 where);
    // The bar shown and raised by 1/n.
    void addToBar(int n);
    // A drop wiped by a towel: gone at once; true once every drop of the parent is.
    bool wipe(rt::SceneObject& drop, const rt::SceneObject& parent);
    // A beard spot crossed by the scissors or the comb: it counts at every contact; true at N.
    bool beardContact(rt::SceneObject& spot, SoundField sound, bool maskOn);
    // One physics step of a tool held on the face: the effect at the tool and the bar up by
    // amount; true once it reaches 0.98.
    bool faceFill(const rt::SceneObject& tool, float amount);
    // Every spot of the group: its hit area and, unless kept, its mask.
    void setMaskSpots(const rt::SceneObject& group, bool hit, std::optional<bool> mask);
    // Tagged "Done", the child off, not pressable, locked and moved to its place.
    void park(rt::SceneObject& tool, int child, rt::Vec3 to, float time = 0.3f);
    // The bar away, the completion sound, the rubbing sound off, the burst, the count back to 0.
    void finishStep(Burst burst);
    // A tool's hit area and its helper on; with free, its lock off too.
    template <class Helper> void arm(rt::SceneObject& tool, bool free = false);
    void raysAt(rt::Vec3 world);
    // Every move of the salon: linear, in the parent's space.
    static void slide(rt::SceneObject& object, rt::Vec3 to, float time);
    bool inLevel1() const;
    SoundsManagerr& sounds() const;
    rt::SoundSource& sound(SoundField field) const;
    void trace(const std::string& what) const;
    void stepDone(const char* handler) const;

    // Styling helpers.
    void hairRule();
    void rearm();
    void combIn();
    void hideColorGrids();
    // The pressed button's index when it lies inside every size; otherwise one line and nothing.
    std::optional<int> pressedIndex(const rt::SceneObject& button, std::initializer_list<std::size_t> sizes,
                                    const char* what) const;
    rt::SpritePtr buttonSprite(const rt::SceneObject& button) const;

    // The heads count on their own, so the dark circles and the heads can be done in any order.
    int headCount = 0;
};

} // namespace game
