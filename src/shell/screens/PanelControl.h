#pragma once
#include <string>

#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

class PanelHandler;

// Opens one of three panels by name through a PanelHandler.
class PanelControl : public rt::SceneScript {
public:
    rt::Ref<PanelHandler> panelHndlr;
    rt::Ref<rt::SceneObject> privacyPanel;
    rt::Ref<rt::SceneObject> moregamePanel;
    rt::Ref<rt::SceneObject> bigAdPanel;

    // "Privacy", "Moregame" or "BigAd"; other names do nothing.
    void ShowPanel(std::string name);

    static void describe(rt::Schema& s);
};

} // namespace game
