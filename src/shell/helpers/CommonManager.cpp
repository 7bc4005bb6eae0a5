#include "shell/helpers/CommonManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiImage.h"
#include "shell/behaviours/ObjManager.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

namespace {

// The room a panel leaves for its buttons: its height less a fixed header and footer.
constexpr float kPanelMargin = 77;
// The least gap the column needs around each button.
constexpr float kMinGap = 3;

// A copy of the template at a world position, under the parent, with the template's own local
// scale; still as active as the template was.
rt::SceneObject& spawnUnder(rt::SceneObject& original, rt::Vec3 pos, rt::SceneObject& parentObj) {
    rt::SceneObject& copy = rt::runtime().spawn(original, pos);
    copy.attachTo(&parentObj);
    copy.setLocalScale(original.localScale());
    return copy;
}

void changeCoins(long long delta) {
    rt::KeyStore& store = rt::runtime().keyStore();
    long long total = static_cast<long long>(store.readInt("CoinCount", 0)) + delta;
    // The stored count is an int: it stops at its limits instead of wrapping round.
    total = std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    store.writeInt("CoinCount", static_cast<int>(total));
}

} // namespace

rt::SceneObject& CommonManager::SetSprite(rt::SceneObject& obj, const rt::SpritePtr& spr, float ratio) {
    return ExtensionMethods::SetSprite(obj, spr, ratio, obj.activeSelf());
}

rt::SceneObject& CommonManager::CreateGameObject(rt::SceneObject& obj, const rt::SpritePtr& spr, rt::Vec3 pos,
                                                 rt::SceneObject& parentObj, float ratio) {
    rt::SceneObject& copy = spawnUnder(obj, pos, parentObj);
    copy.setActive(true);
    return SetSprite(copy, spr, ratio);
}

rt::SceneObject& CommonManager::CreateGameObject(rt::SceneObject& obj, const rt::SpritePtr& spr, rt::Vec3 pos,
                                                 rt::SceneObject& parentObj, int itemID, float ratio,
                                                 int groupID) {
    rt::SceneObject& copy = spawnUnder(obj, pos, parentObj);
    ObjManager& item = copy.requirePart<ObjManager>();
    item.myID = itemID;
    item.myGroup = groupID;
    copy.name = rt::toText(itemID);
    copy.setActive(true);
    return SetSprite(copy, spr, ratio);
}

rt::SceneObject& CommonManager::CreateGameObject(rt::SceneObject& obj, rt::Vec3 pos,
                                                 rt::SceneObject& parentObj, float /*ratio*/) {
    rt::SceneObject& copy = spawnUnder(obj, pos, parentObj);
    copy.setActive(true);
    return copy;
}

std::string CommonManager::UpdateLevels(std::string str, int n) {
    if (n < 0) {
        rt::logLine("UpdateLevels: no level " + rt::toText(n) + " in \"" + str + "\"");
        return str;
    }
    // A level past the end of the string: the levels between are not set yet.
    if (static_cast<size_t>(n) >= str.size()) str.resize(static_cast<size_t>(n) + 1, '0');
    str[static_cast<size_t>(n)] = '1';
    return str;
}

rt::SceneObject& CommonManager::SetSpriteG(rt::SceneObject& obj, const rt::SpritePtr& spr,
                                           rt::Ref<rt::SceneObject> /*_panel3*/,
                                           rt::Ref<rt::SceneObject> /*_resize*/,
                                           const std::vector<rt::Ref<rt::SceneObject>>& /*_Btns*/) {
    SetSprite(obj, spr, 1);
    // The bounds' proportion is the pixels' (one pixels-per-unit for both), and whole pixels
    // keep an exact quotient from being floored one short.
    const double height = std::floor(130.0 * spr->pixelHeight() / spr->pixelWidth());
    obj.requirePart<rt::UiRect>().setSize({130, static_cast<float>(height)});
    return obj;
}

void CommonManager::checkHeight() {
    const float available = panel3->requirePart<rt::UiRect>().rect().h - kPanelMargin;
    const float count = static_cast<float>(Btns.size());
    const float room = available - kMinGap * (count + 1);
    float lastHeight = std::numeric_limits<float>::infinity();
    for (;;) {
        btnHeight = 0;
        for (size_t i = 0; i < Btns.size(); ++i) {
            rt::at(pos, static_cast<long long>(i)) = Btns[i]->requirePart<rt::UiRect>().rect();
            btnHeight += pos[i].h;
        }
        btnSpace = (available - btnHeight) / (count + 1);
        if (!(btnHeight > room)) break;
        // Shrinking ends at width 1 (the next pass would divide by zero) and when it stops
        // gaining; a panel with no room at all is not worth shrinking for.
        bool canShrink = room >= 0 && btnHeight < lastHeight;
        for (size_t i = 0; i < Btns.size(); ++i) canShrink = canShrink && pos[i].w >= 1;
        if (!canShrink) {
            rt::logLine("checkHeight: " + rt::toText(static_cast<int>(Btns.size())) + " buttons of height " +
                        rt::toText(btnHeight) + " do not fit the panel height " +
                        rt::toText(available + kPanelMargin) + "; laid out as they are");
            break;
        }
        lastHeight = btnHeight;
        for (size_t i = 0; i < Btns.size(); ++i) resizeButtons(*Btns[i], pos[i]);
    }
    setPosition();
}

rt::SceneObject& CommonManager::resizeButtons(rt::SceneObject& obj, rt::LocalRect rect) {
    const float w = rect.w - 1;
    obj.requirePart<rt::UiRect>().setSize({w, std::floor(w * rect.h / rect.w)});
    return obj;
}

void CommonManager::setPosition() {
    for (size_t i = 0; i < Btns.size(); ++i) {
        float y = -0.5f * pos[i].h;
        if (i > 0) {
            const float above = Btns[i - 1]->requirePart<rt::UiRect>().anchoredPosition().y;
            y = above - (0.5f * pos[i - 1].h + btnSpace + 0.5f * pos[i].h);
        }
        Btns[i]->setLocalPosition({0, y, 0});
    }
    const float available = panel3->requirePart<rt::UiRect>().rect().h - kPanelMargin;
    const float used = btnHeight + btnSpace * (static_cast<float>(Btns.size()) - 1);
    resize->setLocalPosition({0, parentStartY - 0.5f * (available - used), 0});
}

std::vector<int>& CommonManager::GenerateRandArray1(std::vector<int>& ary, int maxN) {
    if (maxN < 1) return ary;
    return ExtensionMethods::GenerateRandArray(ary, maxN);
}

std::vector<rt::Ref<rt::SceneObject>>
CommonManager::GenerateMoney(int totalValue, rt::SceneObject& runTimeObj,
                             const std::vector<rt::SpritePtr>& moneySprs, const std::vector<int>& moneyVal,
                             rt::SceneObject& parentObj, float spriteRatio) {
    std::vector<rt::Ref<rt::SceneObject>> pieces;
    for (int i = static_cast<int>(moneyVal.size()) - 1; i >= 0 && totalValue >= 1; --i) {
        const int value = moneyVal[static_cast<size_t>(i)];
        // A piece worth nothing would be paid out for ever.
        if (value <= 0) {
            rt::logLine("GenerateMoney: denomination " + rt::toText(i) + " is worth " + rt::toText(value) +
                        "; skipped");
            continue;
        }
        while (totalValue >= value) {
            const float a = static_cast<float>(rt::randomInt(-1, 1));
            const float b = static_cast<float>(rt::randomInt(-1, 1));
            const rt::Vec3 where = parentObj.position() + rt::Vec3{a, b, 0};
            pieces.emplace_back(
                CreateGameObject(runTimeObj, rt::at(moneySprs, i), where, parentObj, value, spriteRatio, i));
            totalValue -= value;
        }
    }
    return pieces;
}

void CommonManager::EyeControl(rt::StateAnimator& ac, const std::string& stateName) {
    if (ac.currentStateName(0) != stateName) ac.play(stateName);
}

void CommonManager::AddCoins(int n) {
    changeCoins(n);
}

void CommonManager::RemoveCoins(int n) {
    changeCoins(-static_cast<long long>(n));
}

void CommonManager::AddLevels(const std::string& levelName, int levelCount) {
    rt::KeyStore& store = rt::runtime().keyStore();
    std::string levels = store.readString(levelName, "");
    levels.append(static_cast<size_t>(std::max(levelCount, 0)), '0');
    store.writeString(levelName, levels);
    rt::logLine("Add Level str " + levels);
}

// No fields: its state is static.
void CommonManager::describe(rt::Schema& /*s*/) {}

} // namespace game
