#pragma once
// A panel of targets with lock overlays, opened one by one; the open flags are a string of
// "1" and "0" stored under the key named by levelMode.
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

class TargetManager : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    std::string levelMode;
    std::string levelStr;
    rt::Ref<rt::SceneObject> lockP;
    rt::Ref<rt::SceneObject> btnP;
    Objects locks;
    Objects btns;
    Objects texts;
    // Runtime: flag i, target i is open (decoded at each Dolock).
    std::vector<bool> lockBools;

    void onBegin() override;
    void Dolock();
    void LevelEndCheck();
    void HidePop();

    static void describe(rt::Schema& s);

private:
    std::string stored() const;
    void showCaption(bool finished);
};

} // namespace game
