#pragma once
// Draws the active sprites and UI images of the runtime's scenes (the active one, then the
// persistent one) into a screen of packed RGBA words, rows top down. Items draw by sorting
// layer, then sorting order, then tree order; UI images take the layer and order of their
// nearest canvas. Masks cover the screen before anything draws.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/draw/Rasterizer.h"
#include "platform/draw/ScreenView.h"

namespace rt {

class World;
class SceneObject;

class Compositor {
public:
    // `layers` ranks the sorting layers; a name not in it ranks as "Default".
    void compose(World& runtime, const ScreenView& view, const std::vector<std::string>& layers,
                 Color background, std::vector<uint32_t>& pixels);

private:
    struct Item {
        int layer;
        int order;
        size_t treeIndex;
        DrawQuad quad;
    };
    void collect(SceneObject& object, size_t treeIndex);
    int rank(const std::string& layer) const;

    Affine2 worldToScreen_;
    const std::vector<std::string>* layers_ = nullptr;
    std::vector<Item> items_;
    std::vector<std::pair<DrawQuad, float>> masks_;
    std::vector<uint8_t> mask_;
};

} // namespace rt
