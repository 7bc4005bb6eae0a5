/*
 * Applies one rub step to a list of spots and keeps no state of its own between calls. The alphas
 * hold the work done so far, so repeated calls to run carry it on until the completion hook
 * reports the end. Each touch changes the spot, then its partner, then the progress and the bar,
 * and the hooks let a caller join in at fixed points of that order.
 */
#include "kit/RubPass.h"

#include "platform/core/Index.h"
#include "platform/core/SceneObject.h"
#include "shell/behaviours/EyeBlinkControl.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game::RubPass {

using EM = ExtensionMethods;

Rule opposite(bool plus, float reach, float change) {
    Rule rule;
    rule.plus = plus;
    rule.reach = reach;
    rule.change = change;
    rule.partnerChange = plus ? -change : change;
    return rule;
}

void closeEyes(const std::vector<rt::Ref<EyeBlinkControl>>& eyes) {
    for (auto& eye : eyes)
        if (!eye->isEyeClose) eye->CloseEye();
}

void openEyes(const std::vector<rt::Ref<EyeBlinkControl>>& eyes) {
    for (auto& eye : eyes)
        if (eye->isEyeClose) eye->OpenEye();
}

// Alphas of 1, 1, 0.5 and 0 sum to 2.5 over 4 spots, so 0.625 is painted or 0.375 cleaned. The
// list must not be empty; run calls this only from inside its loop.
float progress(bool plus, const Objects& spots) {
    float share = EM::getAlpha(spots) / static_cast<float>(spots.size());
    return plus ? share : 1 - share;
}

void showProgress(rt::SceneObject& bar, float p) {
    EM::SetScale(bar, p, 1, 1);
}

void resetBar(rt::SceneObject& loader, rt::SceneObject& bar) {
    loader.setActive(false);
    EM::SetScale(bar, 0.01f, 1, 1);
}

namespace {

rt::SceneObject* partnerOf(const Rule& rule, const Objects& partners, int i) {
    // An empty list means no partners at all, even under a rule where a missing one would fault.
    if (partners.empty()) return nullptr;
    if (!rule.skipMissingPartners) return rt::at(partners, i).get();
    return i < static_cast<int>(partners.size()) ? partners[i].get() : nullptr;
}

} // namespace

bool run(const Rule& rule, rt::SceneObject& from, const Objects& spots, const Objects& partners,
         rt::SceneObject& bar, float& scaleVal, const Hooks& hooks) {
    for (int i = 0; i < static_cast<int>(spots.size()); ++i) {
        rt::SceneObject& spot = *spots[i];
        float alpha = EM::getAlpha(spot);
        // A finished spot is left out before any hook or the completion check runs for it.
        if (rule.plus ? alpha >= 1 : alpha <= 0) continue;
        float d = EM::getDistance(from, spot);
        if (hooks.taken) hooks.taken(i, d);
        if (d < rule.reach) {
            if (hooks.touched) hooks.touched(spot);
            // Counts from the alpha read before the touched hook, so an alpha set by that hook is
            // overwritten.
            EM::setAlpha(spot, alpha + (rule.plus ? rule.change : -rule.change));
            if (rt::SceneObject* partner = partnerOf(rule, partners, i))
                EM::setAlpha(*partner, EM::getAlpha(*partner) + rule.partnerChange);
            scaleVal = progress(rule.plus, spots);
            showProgress(bar, scaleVal);
            if (hooks.progressed) hooks.progressed(scaleVal);
        } else if (!rule.checkEachTaken) {
            continue;
        }
        if (hooks.complete && hooks.complete()) return true;
    }
    return false;
}

} // namespace game::RubPass
