#pragma once
#include <string>

#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

// A rating button: opens this app's page of the device's store.
class RateUsControl : public rt::SceneScript {
public:
    void onBegin() override;
    void RateUs();

    static void describe(rt::Schema& s);

private:
    std::string url;
};

} // namespace game
