#pragma once
#include <string>
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/UiScrollbar.h"

namespace rt {
class Schema;
}

namespace game {

// The hub "selection1": a strip of girls to scroll and tap (her name, her voice, the level
// panel), and her room, whose pieces are picked from item grids in decoration mode and stored.
class selection1 : public rt::SceneScript {
public:
    // Written at onBegin, never cleared; empty once the hub has ended.
    static inline rt::Ref<selection1> instance;
    static rt::Ref<selection1> Instance() { return instance; }

    rt::Ref<rt::SceneObject> adLoadBg;
    // The strip's position, 0..1.
    rt::Ref<rt::UiScrollbar> sb;
    // The strip, with its UiScrollView.
    rt::Ref<rt::SceneObject> bgScroll;
    rt::Ref<rt::EffectEmitter> clickParticle;
    rt::Ref<rt::SceneObject> handPointer;
    rt::Ref<rt::SoundSource> selecSound;
    // Per girl, the bar value that brings her into view.
    std::vector<float> girlPos;
    // Its first child's UiImage lets the panel take touches.
    rt::Ref<rt::SceneObject> btnPanel;
    // Each named by her index.
    std::vector<rt::Ref<rt::SceneObject>> girls;
    rt::Ref<rt::SceneObject> gName;
    std::vector<rt::SpritePtr> girlsNameSprite;
    std::vector<rt::Ref<rt::SoundSource>> namesSounds;
    rt::SpritePtr SoundOn;
    rt::SpritePtr SoundOff;
    rt::Ref<rt::SceneObject> lightObj;
    // Each named by the index of its item grid.
    std::vector<rt::Ref<rt::SceneObject>> decobuttons;
    // Light, mirror, table, bed, chair, carpet; the item buttons, named by their index, are the
    // children of the grid's first child's first child.
    std::vector<rt::Ref<rt::SceneObject>> decoGrids;
    rt::Ref<rt::SceneObject> homebtn;
    rt::Ref<rt::SceneObject> decotn;
    rt::Ref<rt::SceneObject> backbtn;
    rt::Ref<rt::SceneObject> mirrorObj;
    rt::Ref<rt::SceneObject> tableObj;
    rt::Ref<rt::SceneObject> bedObj;
    rt::Ref<rt::SceneObject> chairObj;
    rt::Ref<rt::SceneObject> QaleenObj;

    void onBegin() override;

    // The strip and the level panel (selection1.cpp).
    void clickOnGirl(rt::Ref<rt::SceneObject> currentGir);
    void btnPanelClose();
    void gotoLevel(std::string levelName);
    void tweenOnUpdateCallBack1(float newValue);

    // The room (selection1Room.cpp).
    void showDecoration();
    void showGrid(rt::Ref<rt::SceneObject> go);
    void cross();
    void changeLight();
    void changemirro();
    void changetable();
    void changebed();
    void changechair();
    void changeQaleen();

    void SoundSwitch();
    void MoreGame();
    void GoToMain();
    void replay();
    void BigBannerClose();

    static void describe(rt::Schema& s);

    // A room piece, its key and the index of its item grid.
    struct RoomPiece {
        rt::Ref<rt::SceneObject> selection1::*piece;
        const char* key;
        int grid;
    };

private:
    rt::Routine openingScroll();
    rt::Routine hint();
    rt::Routine lockOut();
    rt::Routine releaseGirls();
    void scrollTo(float value, float time);
    void setScrolling(bool on);
    void setPanelTouch(bool on);
    void applyDeco();
    void changeItem(const RoomPiece& room);
    // The item buttons of grid g.
    rt::SceneObject& itemsOf(int grid) const;

    bool isSound = false;
};

} // namespace game
