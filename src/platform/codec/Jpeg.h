#pragma once
// JPEG encoding with libjpeg-turbo (decoding goes through decodeImage in ImageCodec.h).
#include "platform/codec/TextureImage.h"

#include <cstdint>
#include <vector>

namespace rt {

// A baseline JPEG of an RGB24 or RGBA32 image (alpha dropped), 4:2:0 chroma. Quality is
// clamped to [1, 100]. Empty for an empty image, or on failure (which is logged).
std::vector<uint8_t> encodeJpeg(const TextureImage& image, int quality = 75);

} // namespace rt
