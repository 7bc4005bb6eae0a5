/*
 * Holds the station's non-template helpers: hiding the ad object, setting the button picture and
 * fading the mixer layers.
 */
#include "kit/StoveStation.h"

#include "platform/core/Index.h"

namespace game::StoveStation {

rt::Ref<rt::SceneObject> hideHouseAd() {
    rt::SceneObject* ad = rt::runtime().findObject("housead300x250");
    if (ad) EM::HAdHideAndSetDefaultPos(*ad);
    return ad;
}

void buttonPicture(rt::SceneObject& btn, const std::vector<rt::SpritePtr>& sprs, int i) {
    if (!sprs.empty()) EM::SetSprite(btn, rt::at(sprs, i), 100, true);
}

void crossFade(const std::vector<rt::Ref<rt::SceneObject>>& layers) {
    // Written as i + 1 because size() - 1 would wrap on an empty list; of three layers, 0 and 1
    // fade out.
    for (size_t i = 0; i + 1 < layers.size(); ++i) EM::FadeTo(*layers[i], 1, 0, kCookTime);
    if (layers.empty()) return;
    layers.back()->setActive(true);
    EM::FadeTo(*layers.back(), 0, 1, kCookTime);
}

} // namespace game::StoveStation
