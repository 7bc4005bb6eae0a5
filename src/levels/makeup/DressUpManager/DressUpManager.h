#pragma once
// The dress-up scene: nine category grids, the girl posed and zoomed per category, item buttons
// that put a look on one slot of the girl, scroll arrows, a sound icon, a photo flash and the
// scene buttons. In the scene "MakeUp" the girl starts in the look stored under "CurrentGirl".
// The grid items' drag copy (Drag3) reads the open grid, the girl and the category here.
#include <string>
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiScrollbar.h"

namespace game {

struct ItemRow;

class DressUpManager : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;
    using Sprites = std::vector<rt::SpritePtr>;

    // The controller of the scene loaded now; written at onCreate, never cleared.
    static inline rt::Ref<DressUpManager> instance;

    rt::Ref<rt::SceneObject> DressJ;
    rt::Ref<rt::SceneObject> HairsJ;
    Sprites UpperDressJ;
    rt::Ref<rt::SceneObject> CurrentGrid2;
    Sprites DefaultHairs;
    Objects DecoGrid;
    rt::Ref<rt::SceneObject> pos;
    rt::Ref<rt::SceneObject> CurrentGirl;
    int GridNumber = 0;
    rt::Ref<rt::EffectEmitter> clickEffect;
    rt::Ref<rt::EffectEmitter> magicShine;
    rt::Ref<rt::SoundSource> clickSound;
    // None until a category opens.
    rt::Ref<rt::UiScrollView> CurrentGrid;
    rt::Vec3 tempSize;
    std::vector<rt::Ref<rt::EffectEmitter>> fullScreenEffect;
    rt::Ref<rt::SceneObject> cap;
    Sprites capImges;
    Sprites BlushOnSprites;
    rt::Ref<rt::SceneObject> Dress;
    Sprites LowerDress;
    rt::Ref<rt::SceneObject> EyeLashes;
    rt::Ref<rt::SceneObject> Shoe;
    Sprites leftShoe;
    rt::Ref<rt::SceneObject> Lense;
    rt::Ref<rt::SceneObject> NeckLace;
    Sprites NecklaceImage;
    Sprites LipsStickSprites;
    rt::Ref<rt::SceneObject> Bow;
    Sprites BowSprite;
    rt::Ref<rt::SceneObject> Glass;
    Sprites GlassImages;
    Sprites linerSprites;
    rt::Ref<rt::SceneObject> Toy;
    Sprites ShadesSprites;
    rt::Ref<rt::SceneObject> Shades;
    rt::Ref<rt::SceneObject> Hairs;
    Sprites HairsSprite;
    rt::Ref<rt::SceneObject> bg;
    Sprites bgSprite;
    bool isSound = false;
    rt::Ref<rt::UiImage> SoundImage;
    rt::SpritePtr On;
    rt::SpritePtr off;
    rt::Ref<rt::SoundSource> CaptureSound;
    rt::Ref<rt::SceneObject> flash;
    rt::Ref<rt::SceneObject> ray;

    void onCreate() override;

    // Categories and the grid's scroll hint.
    void ShowDecoGrids();
    rt::Routine GridWait();
    void tweenOnUpdateCallBack1(float newValue);
    void tweenOnUpdateCallBack2(float newValue);
    void IncreaseSize(rt::SceneObject& obj, rt::SceneObject& parent);
    void RayPos(rt::SceneObject& obj);

    // Item buttons: each puts a look on one slot.
    void ChangeCap();
    void ChangeCap2();
    void ChangeDress();
    void ChangeDress2();
    void ChangeShoe();
    void ChangeShoe2();
    void ChangeNecklace();
    void ChangeNecklace2();
    void ChangeBow();
    void ChangeGlass();
    void ChangeGlass2();
    void Changetoy();
    void Changetoy2();
    void ChangeHairs();
    void Changebg();

    // Scroll arrows.
    void UpScroller();
    void DownScroller();
    void Up1(rt::UiScrollbar& ToolScroller);
    void Down1(rt::UiScrollbar& ToolScroller);

    // Sound icon, photo, scene buttons.
    void SwitchSound();
    void CaptureScreenShot();
    rt::Routine TakeScreenshotAndSave();
    rt::Routine Reactive();
    void home();
    void Next();

    static void describe(rt::Schema& s);

private:
    void startLook();
    void changeItem(const ItemRow& row);
    void itemFeedback(rt::SceneObject& button);
    void openLogged(const std::string& scene);
    void trace(const std::string& what) const;
};

} // namespace game
