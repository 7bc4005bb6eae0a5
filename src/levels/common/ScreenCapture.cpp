#include "levels/common/ScreenCapture.h"

#include "platform/core/Runtime.h"
#include "platform/draw/ScreenService.h"
#include "platform/draw/TextureImage.h"

namespace game {

void captureScreenOnce() {
    rt::ScreenService& screen = rt::runtime().service<rt::ScreenService>();
    rt::TextureImage image(screen.width(), screen.height(), rt::PixelFormat::RGB24);
    screen.readPixels(image, {0, 0, screen.width(), screen.height()}, 0, 0);
}

} // namespace game
