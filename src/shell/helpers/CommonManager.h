#pragma once
// The kit's second helper class: UI sprite sizing, item objects spawned from a template, the
// level strings, and a column of up to four buttons laid out inside a panel. A script only in
// form: everything is static, and the static fields are slots shared between scenes for the
// whole run.
#include <string>
#include <vector>

#include "platform/anim/StateAnimator.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/UiRect.h"

namespace rt {
class Schema;
}

namespace game {

class CommonManager : public rt::SceneScript {
public:
    // The dress-up kit's chosen sprite per model part, and its loop bound.
    static inline std::vector<rt::SpritePtr> dress = std::vector<rt::SpritePtr>(15);
    static inline int objCount = 0;
    // Slots that nothing reads.
    static inline int curCharId = 0, countryId = 0, curCustId = 0, customerType = 0, curClothId = 0,
                      clothType = 0, serveCount = 0;
    static inline bool isMaked = false, isCustomerEntered = false, isSprAssigned = false,
                       isCleanCompleted = false, isProductShop = false;
    static inline std::vector<int> countryIds = std::vector<int>(4);
    static inline std::vector<int> customerIds = std::vector<int>(3);
    static inline std::vector<rt::SpritePtr> panel3props;
    static inline float scaleVall = 0;
    static inline rt::Color myColor;
    static inline int custCount = 0, TotalcustCount = 0;
    static inline bool isClaimed = false;

    // The button column, set by the caller before checkHeight: the panel whose height is
    // available, the buttons' parent (moved to centre the column), the buttons (at most four)
    // and the parent's local y before any layout.
    static inline rt::Ref<rt::SceneObject> panel3;
    static inline rt::Ref<rt::SceneObject> resize;
    static inline std::vector<rt::Ref<rt::SceneObject>> Btns;
    static inline float parentStartY = 0;
    // Computed by checkHeight: the sum of the button heights, the gap, the rectangles measured.
    static inline float btnHeight = 0;
    static inline float btnSpace = 0;
    static inline std::vector<rt::LocalRect> pos = std::vector<rt::LocalRect>(4);

    // Sprite and size (bounds times ratio); the active flag is not touched.
    static rt::SceneObject& SetSprite(rt::SceneObject& obj, const rt::SpritePtr& spr, float ratio);
    // A copy of the template at a world position under parentObj, with the template's local
    // scale, active, with its sprite set.
    static rt::SceneObject& CreateGameObject(rt::SceneObject& obj, const rt::SpritePtr& spr, rt::Vec3 pos,
                                             rt::SceneObject& parentObj, float ratio);
    // Also names the copy by itemID and fills its ObjManager's id and group.
    static rt::SceneObject& CreateGameObject(rt::SceneObject& obj, const rt::SpritePtr& spr, rt::Vec3 pos,
                                             rt::SceneObject& parentObj, int itemID, float ratio,
                                             int groupID);
    // Without the sprite; ratio is not used.
    static rt::SceneObject& CreateGameObject(rt::SceneObject& obj, rt::Vec3 pos, rt::SceneObject& parentObj,
                                             float ratio);
    // Character n set to '1'; a string too short for n is padded with '0' first.
    static std::string UpdateLevels(std::string str, int n);
    // Width 130, height in the sprite's proportion, rounded down. The last three are not used.
    static rt::SceneObject& SetSpriteG(rt::SceneObject& obj, const rt::SpritePtr& spr,
                                       rt::Ref<rt::SceneObject> _panel3, rt::Ref<rt::SceneObject> _resize,
                                       const std::vector<rt::Ref<rt::SceneObject>>& _Btns);
    // Shrinks the buttons of Btns until they fit panel3, then spaces and centres them.
    static void checkHeight();

    // Like ExtensionMethods::GenerateRandArray, but a count below 1 leaves the array as it is.
    static std::vector<int>& GenerateRandArray1(std::vector<int>& ary, int maxN);
    // The fewest pieces for totalValue, largest denomination (last) first; returns the pieces.
    static std::vector<rt::Ref<rt::SceneObject>> GenerateMoney(int totalValue, rt::SceneObject& runTimeObj,
                                                               const std::vector<rt::SpritePtr>& moneySprs,
                                                               const std::vector<int>& moneyVal,
                                                               rt::SceneObject& parentObj, float spriteRatio);
    static void EyeControl(rt::StateAnimator& ac, const std::string& stateName);
    // "CoinCount" up or down; no lower bound.
    static void AddCoins(int n);
    static void RemoveCoins(int n);
    // levelCount more '0' levels on the string stored under levelName.
    static void AddLevels(const std::string& levelName, int levelCount);

    static void describe(rt::Schema& s);

private:
    static rt::SceneObject& resizeButtons(rt::SceneObject& obj, rt::LocalRect rect);
    static void setPosition();
};

} // namespace game
