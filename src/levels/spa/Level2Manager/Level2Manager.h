#pragma once
// The nail-art scene: skin tone and nail shape, bracelets, tattoos and rings dragged onto the
// hand, the tattoo tool, and the finger close-up where a nail is painted layer by layer and then
// copied back onto the hand. No step chain: buttons and the drag tools' contacts drive it.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/draw/SpriteView.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiScrollbar.h"

namespace game {

class SoundsManagerr;

class Level2Manager : public rt::SceneScript {
public:
    // The controller of the scene loaded now; written at onCreate, never cleared.
    static inline rt::Ref<Level2Manager> instance;

    // Where both tools rest while unused, in their parent's space.
    static constexpr rt::Vec3 toolsPark{-7, -2.6f, 0};

    using Sprites = std::vector<rt::SpritePtr>;
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    // Hand, tone and nail shape.
    rt::Ref<rt::SceneObject> DecoratedHand;
    rt::Ref<rt::SpriteView> lowerLayer;
    Sprites handsTone;
    rt::Ref<rt::SpriteView> lowerLayer2;
    Sprites HandNailSprites;
    int toneCounter = 0;
    int NailNumber = 0;
    rt::Ref<rt::SceneObject> Nail1Grids;
    rt::Ref<rt::SceneObject> ToneGrid;
    rt::Ref<rt::SceneObject> NaiGrid;
    rt::Vec3 tempSize;
    rt::Ref<rt::EffectEmitter> fullScreenEffect;
    rt::Ref<rt::SceneObject> Donebutton;

    // Item grids and the preview that follows the finger.
    rt::Ref<rt::SceneObject> BracletGrid;
    rt::Ref<rt::SceneObject> TattoGrid;
    rt::Ref<rt::SceneObject> ringsGrid;
    rt::Ref<rt::UiScrollView> sr;
    rt::Ref<rt::SceneObject> dummySprite;
    int decoNUmber = 0;
    Sprites BraceletSprite;
    Sprites TattoSprite;
    Sprites ringFSprite;
    rt::Ref<rt::SceneObject> braclet;
    rt::Ref<rt::SceneObject> tatto;
    rt::Ref<rt::SceneObject> ringF;
    rt::Ref<rt::EffectEmitter> ApplyEffect;
    rt::Ref<rt::SceneObject> done2;

    // Tools.
    rt::Ref<rt::SceneObject> MaskingTool;
    rt::Ref<rt::SceneObject> TattoTool;
    rt::Ref<rt::SceneObject> TattoMaskParent;
    int StyleMaskCounter = 0;
    int limit = 0;

    // The finger close-up.
    rt::Ref<rt::SceneObject> FingerButtons;
    int FingerNumber = 0;
    rt::Vec3 CamPos;
    rt::Ref<rt::SceneObject> SecondWorking;
    rt::Ref<rt::SceneObject> Grid2Parent;
    rt::Ref<rt::SceneObject> pos;
    rt::Ref<rt::SceneObject> rays;
    rt::Ref<rt::EffectEmitter> hitEffect;
    rt::Ref<rt::SpriteView> finger;
    Sprites fingerSprite;
    Objects DecoGrids;
    int currentGrid = 0;
    rt::Ref<rt::UiScrollbar> sb;
    Sprites NailToolSprites;
    Sprites ColorSprites, ColorSprites2, ColorSprites3, ColorSprites4, ColorSprites5, ColorSprites6;
    Sprites PatternSprites, PatternSprites2, PatternSprites3, PatternSprites4, PatternSprites5,
        PatternSprites6;
    Sprites RainbowSprites, RainbowSprites2, RainbowSprites3, RainbowSprites4, RainbowSprites5,
        RainbowSprites6;
    Sprites StonesSprites;
    Sprites RingSprites;
    Sprites DefaultNailSprite;
    Objects DFingers;

    // Sound button.
    bool isSound = false;
    rt::SpritePtr SoundOn;
    rt::SpritePtr SoundOff;

    void onCreate() override;
    void onBegin() override;

    // Scene buttons.
    void home();
    void LoadNextScene(std::string LevelName);
    void GoTolevel5();
    void GoToSelection();
    void SoundSwitch();

    // Start, tabs and the hand's items.
    void StartFirstPart();
    void Done();
    void ShowToneGrid();
    void ShowNailGrid();
    void ShowBraceletGrid();
    void ShowTattoGrid();
    void ShowRingsGrid();
    void ChangeTone();
    void ChangeNail();
    void IncreaseSize(rt::SceneObject& obj, rt::SceneObject& parent);
    void changeDummy();
    void ApplyDress(rt::SceneObject& obj, rt::SceneObject& collision);
    void StyleMaskCollider34(rt::SceneObject& collision);
    rt::Routine ResetSprayTool23();

    // The close-up.
    void tweenOnUpdateCallBack1(float size);
    void tweenOnUpdateCallBack2(float value);
    void SelectFinger();
    rt::Routine ZoomWait();
    void StartSecondPart();
    void SelectDecoGrid();
    void ChangeColor();
    void ChangePatter();
    void ChangeRainbow();
    void Changestone();
    void ChangeRing();
    void StyleMaskCollider2(rt::SceneObject& collision);
    rt::Routine ResetSprayTool();
    void ResetLayers();
    void DecoDone();
    rt::Routine ZoomWait2();
    void ShowDecoratedHand();
    void showHandDeco();

    // The item sprites of a grid of this name, or null for a kind without items.
    const Sprites* itemSprites(const std::string& kind) const { return spritesOf(kind, false); }
    // The slot on the hand that a grid of this name fills ("bracelet", "tatto", "ringF"), or null.
    rt::SceneObject* slotNamed(const std::string& name) const;

    static void describe(rt::Schema& s);

private:
    // The item buttons of the close-up: one row of the kind table each.
    void pickItem(int kind);
    // The item sprites a grid of this name holds, with the pattern rule of "Level4" or without.
    const Sprites* spritesOf(const std::string& kind, bool level4Pattern) const;
    // The colour, pattern and rainbow sets of the chosen nail shape (the first for any other).
    const Sprites& colourSet() const;
    const Sprites& patternSet() const;
    const Sprites& rainbowSet() const;
    // The pressed button's index when it lies inside every size; otherwise one line and nothing.
    std::optional<int> pressedIndex(const rt::SceneObject& button, std::initializer_list<std::size_t> sizes,
                                    const char* what) const;
    // decoNUmber inside the item sprites, or one line.
    bool decoIndexIn(const Sprites& sprites, const std::string& kind) const;
    void zoom(float from, float to);
    void brushComes();
    SoundsManagerr* sounds() const;
    void trace(const std::string& what) const;
};

} // namespace game
