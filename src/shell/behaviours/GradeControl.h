#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"

namespace rt {
class Schema;
}

namespace game {

// Dresses its object for the level stored under "Grade": sprite, place, visibility, touch, colour
// and which one of several objects shows, each from an array indexed by the grade. An empty array
// leaves its aspect alone.
class GradeControl : public rt::SceneScript {
public:
    std::vector<bool> isVisible;
    std::vector<bool> isEnable;
    std::vector<rt::SpritePtr> mySprs;
    std::vector<rt::Ref<rt::SceneObject>> myPoses;
    std::vector<rt::Ref<rt::SceneObject>> objs;
    std::vector<rt::Color> myClrs;
    int grade = 0;

    void onBegin() override;
    void InitSetup();

    static void describe(rt::Schema& s);

private:
    // True when the array is not empty and holds entry `grade`; one line when it lacks it.
    bool uses(std::size_t size, const char* what) const;
};

} // namespace game
