/*
 * Sets the camera's orthographic size once, at onBegin, from the screen's proportions; a later
 * change of screen size is not followed.
 */
#include "shell/behaviours/AutoResolution.h"

#include "platform/core/SceneObject.h"
#include "platform/draw/ViewCamera.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/screen/ScreenService.h"

namespace game {

namespace {
constexpr float kUsualSize = 6.4f;
constexpr float kTallSize = 7.6f;
} // namespace

void AutoResolution::onBegin() {
    const rt::ScreenService& screen = rt::runtime().service<rt::ScreenService>();
    // The division drops the fraction before the cast: 1920 by 1080 gives 1 and size 6.4, 2340 by
    // 1080 gives 2 and size 7.6.
    ratio = screen.width() == 0 ? 0 : static_cast<float>(screen.height() / screen.width());
    object().requirePart<rt::ViewCamera>().setOrthographicSize(ratio < 2 ? kUsualSize : kTallSize);
}

void AutoResolution::describe(rt::Schema& s) {
    s.field("ratio", &AutoResolution::ratio);
}

} // namespace game
