#pragma once
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScrollbar.h"

namespace rt {
class Schema;
}

namespace game {

class XMLLoader;

// The more-games panel: icon slots on two pages that slide with a page dot, and slot buttons that
// open the feed's store links.
class MoreGameControl : public rt::SceneScript {
public:
    rt::Ref<XMLLoader> xmlldr;
    // The strip of both pages, and its places with the first and with the second page in view.
    rt::Ref<rt::SceneObject> content;
    rt::Ref<rt::SceneObject> startPos;
    rt::Ref<rt::SceneObject> endPos;
    // Optional page indicator, with its two faces in dotSprs.
    rt::Ref<rt::SceneObject> dot;
    rt::Ref<rt::UiScrollbar> myScrollBar;
    std::vector<rt::Ref<rt::UiImage>> bigImgs;
    // Slot i shows entry i's icon; loadObjs[i] covers it until the icon arrives.
    std::vector<rt::Ref<rt::UiImage>> smallImgs;
    std::vector<rt::Ref<rt::SceneObject>> loadObjs;
    std::vector<rt::SpritePtr> dotSprs;
    bool isRightGroupVisible = false;

    void onBegin() override;
    void LoadSmallSpr(int id, rt::SpritePtr spr);
    void LoadBigSpr(int id, rt::SpritePtr spr);
    void ShowMoreGame(int n);
    void ShowRightGroup();
    void ShowLeftGroup();
    void InitMyScrollBar();

    static void describe(rt::Schema& s);

private:
    void showDotFace(int face);
};

} // namespace game
