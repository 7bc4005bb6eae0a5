/*
 * Polls whichever transport is current, so a replacement needs no registration.
 */
#include "platform/net/WebService.h"

#include "platform/net/WebFetch.h"

namespace rt {

void WebService::frameStart() {
    webTransport().poll();
}

} // namespace rt
