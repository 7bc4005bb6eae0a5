#pragma once
#include <vector>

#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "shell/behaviours/LipControl.h"

namespace rt {
class Schema;
}

namespace game {

class Typewritter;

// The speaker of each dialogue line: whose mouth talks and which speech bubble shows.
class Popupchange : public rt::SceneScript {
public:
    rt::Ref<rt::SceneObject> popup;
    // One per character.
    std::vector<rt::Ref<LipControl>> lips;
    std::vector<rt::SpritePtr> popupSpr;
    // The speaker of each line, in order.
    std::vector<int> characterOrder;
    // Lines whose speaker was set.
    int charcount = 0;
    rt::Ref<Typewritter> type;

    // After the last entry of characterOrder the last speaker keeps talking.
    void checkCharacter();

    static void describe(rt::Schema& s);
};

} // namespace game
