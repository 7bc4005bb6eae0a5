/*
 * Sizes a local RGB image from the screen service and reads the screen into it; the image ends
 * with the call.
 */
#include "levels/common/ScreenCapture.h"

#include "platform/codec/TextureImage.h"
#include "platform/runtime/Runtime.h"
#include "platform/screen/ScreenService.h"

namespace game {

void captureScreenOnce() {
    rt::ScreenService& screen = rt::runtime().service<rt::ScreenService>();
    rt::TextureImage image(screen.width(), screen.height(), rt::PixelFormat::RGB24);
    screen.readPixels(image, {0, 0, screen.width(), screen.height()}, 0, 0);
}

} // namespace game
