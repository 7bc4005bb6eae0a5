#pragma once
// The screen: its size, the view it shows and the sorting layers, and the composited picture
// that a screen capture reads (the game reads it in a frame-end wait; the runner saves it).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/TextureImage.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/draw/IntRect.h"
#include "platform/draw/ScreenView.h"
#include "platform/screen/Compositor.h"

namespace rt {

class ScreenService : public ScreenShape {
public:
    explicit ScreenService(World& runtime) : runtime_(runtime) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    // Each side is kept within 1 .. kMaxScreenSide.
    void setSize(int width, int height);
    Color background() const { return background_; }
    void setBackground(Color c) { background_ = c; }
    // The half height used when the camera object has no OrthoView part.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    // Centred on the object named "Main Camera" (the origin without one).
    ScreenView view() const override;

    // Back to front; "Default" is where unknown names rank.
    const std::vector<std::string>& sortingLayers() const { return layers_; }
    void setSortingLayers(std::vector<std::string> layers) { layers_ = std::move(layers); }

    // Draws the scenes as they are now; packed RGBA words (R lowest), rows top down.
    const std::vector<uint32_t>& compose();
    // The composited screen as an RGBA32 image.
    TextureImage screenImage();
    // The composited screen as a PNG file (the runner's capture); false, with a log line, when
    // the file cannot be written.
    bool savePng(const std::string& path);

    // A screen capture: the screen's pixels in `from` (top-left origin) into the image at
    // (dstX, dstY). Pixels outside either side are skipped. The call is recorded.
    void readPixels(TextureImage& into, IntRect from, int dstX, int dstY);
    struct Capture {
        uint64_t frame;
        Phase phase;
        IntRect rect;
    };
    const std::vector<Capture>& captures() const { return captures_; }

    static constexpr int kMaxScreenSide = 8192;

private:
    World& runtime_;
    int width_ = 1080;
    int height_ = 1920;
    Color background_{0, 0, 0, 1};
    float orthographicSize_ = 5;
    std::vector<std::string> layers_{"Default"};
    Compositor compositor_;
    std::vector<uint32_t> pixels_;
    std::vector<Capture> captures_;
};

} // namespace rt
