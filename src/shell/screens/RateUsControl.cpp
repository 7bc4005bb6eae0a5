/*
 * Builds the store link once at begin and keeps it, so RateUs has its address only after onBegin
 * has run.
 */
#include "shell/screens/RateUsControl.h"

#include "platform/device/Device.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/AppLinks.h"

namespace game {

void RateUsControl::onBegin() {
    url = appPageLink("marketPrefix");
}

void RateUsControl::RateUs() {
    rt::openLink(url);
}

void RateUsControl::describe(rt::Schema& s) {
    s.method("RateUs", &RateUsControl::RateUs);
}

} // namespace game
