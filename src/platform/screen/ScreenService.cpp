/*
 * Holds the screen's size, view settings and layers, and produces its picture on demand. Each
 * capture path, whether to an image, a PNG file or a region of a texture, first calls compose,
 * which redraws the scenes into pixels_, and then copies from there. Nothing is cached between
 * captures, so each one shows the scenes as they are at that moment and costs a full redraw.
 */
#include "platform/screen/ScreenService.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/codec/ImageCodec.h"
#include "platform/core/Log.h"

namespace rt {

void ScreenService::setSize(int width, int height) {
    width_ = std::clamp(width, 1, kMaxScreenSide);
    height_ = std::clamp(height, 1, kMaxScreenSide);
}

ScreenView ScreenService::view() const {
    ScreenView v;
    v.width = width_;
    v.height = height_;
    v.orthographicSize = orthographicSize_;
    if (SceneObject* camera = runtime_.findObject("Main Camera")) {
        v.centre = camera->position().xy();
        if (auto* ortho = camera->getPart<OrthoView>()) v.orthographicSize = ortho->orthographicSize();
    }
    return v;
}

// The returned reference is to the shared buffer, which the next compose or capture overwrites.
const std::vector<uint32_t>& ScreenService::compose() {
    compositor_.compose(runtime_, view(), layers_, background_, pixels_);
    return pixels_;
}

TextureImage ScreenService::screenImage() {
    compose();
    TextureImage image(width_, height_, PixelFormat::RGBA32);
    std::memcpy(image.pixels().data(), pixels_.data(), image.pixels().size());
    return image;
}

bool ScreenService::savePng(const std::string& path) {
    std::vector<uint8_t> png = encodePng(screenImage());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open or write leaves the stream in a failed state, so this one check after flush
    // catches those as well.
    if (png.empty() || !out.flush()) {
        logLine("screen capture: cannot write " + path);
        return false;
    }
    return true;
}

namespace {
// The offsets k in [0, count) with both from + k and to + k inside their sides.
std::pair<int, int> overlap(int count, int from, int fromSide, int to, int toSide) {
    // Worked in 64 bits so that negating or subtracting extreme coordinates cannot overflow. With
    // count 100, from -10 on a side of 1080 and to 0 on a side of 64, the range is 10 to 64.
    int64_t lo = std::max<int64_t>({0, -int64_t{from}, -int64_t{to}});
    int64_t hi = std::min<int64_t>({count, int64_t{fromSide} - from, int64_t{toSide} - to});
    // Without any overlap hi can fall below lo; raising it to lo gives an empty range.
    return {static_cast<int>(lo), static_cast<int>(std::max(lo, hi))};
}
} // namespace

void ScreenService::readPixels(TextureImage& into, IntRect from, int dstX, int dstY) {
    // Recorded before clipping, so a capture that copies no pixels is still listed, with the
    // rectangle as requested.
    captures_.push_back({runtime_.frame(), runtime_.phase(), from});
    compose();
    const size_t bpp = into.format() == PixelFormat::RGBA32 ? 4 : 3;
    auto [x0, x1] = overlap(from.w, from.x, width_, dstX, into.width());
    auto [y0, y1] = overlap(from.h, from.y, height_, dstY, into.height());
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = pixels_[static_cast<size_t>(from.y + y) * width_ + (from.x + x)];
            // The low bytes of the word are R, G, B in that order, so copying three of them drops
            // just the alpha.
            std::memcpy(into.pixels().data() +
                            (static_cast<size_t>(dstY + y) * into.width() + (dstX + x)) * bpp,
                        &p, bpp);
        }
}

} // namespace rt
