#pragma once
// Software drawing of textured quads into a screen of packed RGBA words (R lowest), with
// nearest sampling, premultiplied alpha blending and a coverage mask.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/draw/Affine2.h"
#include "platform/draw/MaskInteraction.h"

namespace rt {

// Texels [start, end) of one row that are all fully transparent, all opaque, or mixed.
struct TexelRun {
    enum Kind : uint8_t { Clear, Opaque, Mixed };
    uint16_t start, end;
    Kind kind;
};

// A texture ready to draw: premultiplied texels, rows top down, and each row's runs.
struct Texels {
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    const TexelRun* runs = nullptr;    // all rows' runs, row by row
    const uint32_t* rowRuns = nullptr; // row r's runs are [rowRuns[r], rowRuns[r + 1])
};

// The runs of every row, for Texels::runs and rowRuns.
void findTexelRuns(const uint32_t* pixels, int width, int height, std::vector<TexelRun>& runs,
                   std::vector<uint32_t>& rowRuns);

struct Surface {
    int width = 0, height = 0;
    uint32_t* pixels = nullptr;
    const uint8_t* mask = nullptr; // one byte a pixel, non-zero inside a mask; may be null
};

struct DrawQuad {
    Texels texels;
    // Texel space (u right, v down, in texels) to screen pixels (y down).
    Affine2 toScreen;
    // The part of the texture drawn, in texels (fill amounts cut it).
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    Color tint; // clamped to [0, 1], straight alpha
    MaskInteraction mask = MaskInteraction::None;
};

void drawQuad(Surface& surface, const DrawQuad& quad);

// Marks the pixels where the quad's texels have alpha above the cutoff.
void drawMask(int width, int height, uint8_t* mask, const DrawQuad& quad, float alphaCutoff);

} // namespace rt
