/*
 * Picks one of its own three panel fields by name and passes that object to PanelHandler, so the
 * handler's fields of the same names play no part.
 */
#include "shell/screens/PanelControl.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "shell/screens/PanelHandler.h"

namespace game {

void PanelControl::ShowPanel(std::string name) {
    const rt::Ref<rt::SceneObject>* panel = name == "Privacy"    ? &privacyPanel
                                            : name == "Moregame" ? &moregamePanel
                                            : name == "BigAd"    ? &bigAdPanel
                                                                 : nullptr;
    // The choice above only takes a field's address; the chosen panel and panelHndlr are
    // dereferenced here, so both must be set.
    if (panel) panelHndlr->ShowPanel(**panel);
}

void PanelControl::describe(rt::Schema& s) {
    using M = PanelControl;
    s.field("panelHndlr", &M::panelHndlr)
        .field("privacyPanel", &M::privacyPanel)
        .field("moregamePanel", &M::moregamePanel)
        .field("bigAdPanel", &M::bigAdPanel);
    s.method("ShowPanel", &M::ShowPanel);
}

} // namespace game
