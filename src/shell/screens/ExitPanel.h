#pragma once
#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

// The one exit panel of the run, kept across scenes: the back key brings its first child on
// screen in every scene; its buttons quit or put it aside. Later copies remove themselves.
class ExitPanel : public rt::SceneScript {
public:
    static inline rt::Ref<ExitPanel> Instance;

    void onCreate() override;
    void onFrame() override;
    void No();
    void ExitApplication();

    static void describe(rt::Schema& s);
};

} // namespace game
