/*
 * Stores the girl whose button was pressed and opens the caller's level after a short wait, which
 * leaves time for the button's punch and the burst. Separately, onBegin uses up a request for an
 * interstitial left in the key store.
 */
#include "shell/hub/selection.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/tween/Tweens.h"
#include "shell/ads/AdNetworkController.h"
#include "shell/helpers/PressedButton.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {
constexpr float kOpenDelay = 0.5f;
} // namespace

void selection::onBegin() {
    rt::KeyStore& store = rt::runtime().keyStore();
    if (store.readInt("addd", 0) != 1) return;
    // Cleared before the controller is looked up, so the request is spent even when the scene has
    // none.
    store.writeInt("addd", 0);
    if (AdNetworkController* ads = instanceFor(AdNetworkController::Instance, *this, "AdNetworkController"))
        ads->ShowInterstitialAd();
}

void selection::NextLevel(std::string levelName) {
    // The empty list sets no upper bound, so whoever reads "GirlNumber" checks it against its own
    // arrays.
    std::optional<PressedIndex> girl = pressedIndex(describeForFault(), "girl", {});
    if (!girl) return;
    rt::runtime().keyStore().writeInt("GirlNumber", girl->index);
    rt::punchSize(*girl->button, rt::Vec3{1, 1, 1}, 0.5f);
    burst->play();
    startRoutine(Waitt2(std::move(levelName)));
}

// The name is taken by value: the routine needs its own copy after NextLevel has returned.
rt::Routine selection::Waitt2(std::string levelName) {
    co_await rt::WaitSeconds(kOpenDelay);
    rt::runtime().openScene(levelName);
}

void selection::home() {
    rt::runtime().openScene("MainScene");
}

void selection::describe(rt::Schema& s) {
    s.field("burst", &selection::burst);
    s.method("NextLevel", &selection::NextLevel).method("home", &selection::home);
}

} // namespace game
