/*
 * Shows which targets of a panel are open and opens further ones as levels are finished. The flags
 * live in the key store as text: Dolock decodes them into lockBools and applies them to the
 * overlays and buttons, while LevelEndCheck counts them, updates the text and schedules Dolock to
 * redraw from the store.
 */
#include "kit/TargetManager.h"

#include <algorithm>

#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "shell/helpers/CommonManager.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

using EM = ExtensionMethods;

std::string TargetManager::stored() const {
    return rt::runtime().keyStore().readString(levelMode, "");
}

void TargetManager::showCaption(bool finished) {
    if (texts.empty()) return;
    rt::at(texts, 0)->setActive(!finished);
    rt::at(texts, 1)->setActive(finished);
}

void TargetManager::onBegin() {
    // Only an empty read is seeded, so saved progress survives a new visit; the seed opens the
    // first of six targets.
    if (stored().empty()) rt::runtime().keyStore().writeString(levelMode, "100000");
    levelStr = stored();
    lockBools.assign(levelStr.size(), false);
    Dolock();
    showCaption(false);
}

void TargetManager::Dolock() {
    std::string levels = stored();
    rt::logLine("Dolock");
    rt::logLine(levels);
    lockBools.assign(levels.size(), false);
    EM::CheckLevels(lockBools, levels);
    // A stored string longer than the lists (an older or damaged value) opens only what is there.
    size_t n = std::min({lockBools.size(), locks.size(), btns.size()});
    for (size_t i = 0; i < n; ++i) {
        bool open = lockBools[i];
        locks[i]->setActive(!open);
        EM::EnableDrag(*btns[i], open);
    }
}

void TargetManager::LevelEndCheck() {
    showCaption(true);
    int n = static_cast<int>(std::count(lockBools.begin(), lockBools.end(), true));
    rt::logLine(rt::toText(n));
    std::string levels = stored();
    // n counts the flags decoded by the last Dolock: for "110000" it is 2, the index of the first
    // closed target as long as the open ones stand together at the front. Once all are open, n
    // equals the size and nothing is written.
    if (n < static_cast<int>(lockBools.size()) && n < static_cast<int>(levels.size()))
        rt::runtime().keyStore().writeString(levelMode, CommonManager::UpdateLevels(levels, n));
    // The overlays keep showing the old flags until this call reads the store again.
    callLater("Dolock", 0.3f);
    EM::VisibleObj(object(), true);
}

void TargetManager::HidePop() {
    EM::VisibleObj(object(), false);
}

void TargetManager::describe(rt::Schema& s) {
    using C = TargetManager;
    s.field("levelMode", &C::levelMode)
        .field("levelStr", &C::levelStr)
        .field("lockP", &C::lockP)
        .field("btnP", &C::btnP)
        .field("locks", &C::locks)
        .field("btns", &C::btns)
        .field("texts", &C::texts);
    s.method("Dolock", &C::Dolock).method("LevelEndCheck", &C::LevelEndCheck).method("HidePop", &C::HidePop);
}

} // namespace game
