#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
class UiText;
} // namespace rt

namespace game {

// A thought bubble that pops in with the next word of a list shuffled once per scene, at one of
// its places drawn at random, and shrinks away 1.4 s later.
class DreamControl : public rt::SceneScript {
public:
    rt::Ref<rt::SceneObject> dream;
    rt::Ref<rt::UiText> dreamTxt;
    std::vector<std::string> words;
    std::vector<rt::Ref<rt::SceneObject>> poses;
    int count = 0;
    float dreamScale = 0;
    std::vector<int> randAry;

    void onBegin() override;
    void onDeactivated() override;
    void ShowDream();
    void HideDream();

    static void describe(rt::Schema& s);
};

} // namespace game
