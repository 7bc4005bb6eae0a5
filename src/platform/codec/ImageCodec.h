#pragma once
// Image files in and out: PNG and JPEG decoding (stb_image), PNG encoding (stb_image_write).
#include "platform/codec/TextureImage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rt {

// Images wider or taller than this are refused from their header, before any pixel is decoded.
inline constexpr int kMaxImageSide = 4096;

// A PNG or JPEG file, always decoded to RGBA32. Anything else, a corrupt file or an image over
// kMaxImageSide gives nullopt and a message in *error.
std::optional<TextureImage> decodeImage(std::span<const uint8_t> file, std::string* error = nullptr);

// A PNG file of the image (RGB24 or RGBA32); empty for an empty image or on failure.
std::vector<uint8_t> encodePng(const TextureImage& image);

} // namespace rt
