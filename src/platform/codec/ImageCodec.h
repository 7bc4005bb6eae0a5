#pragma once
// Image files in and out: PNG (libpng) and JPEG (libjpeg-turbo) decoding, PNG encoding. Both
// decoders are made for files from the network: a bad file is an error, never a crash.
#include "platform/codec/TextureImage.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rt {

// Images wider or taller than this are refused from their header, before any pixel is decoded.
inline constexpr int kMaxImageSide = 4096;

// What a file's header says, read without decoding any pixel.
struct ImageHeader {
    int width = 0, height = 0;
    // The memory its RGBA32 decode takes.
    size_t bytes() const { return size_t(width) * size_t(height) * 4; }
};

// The header of a PNG or JPEG file whose size is within kMaxImageSide; nullopt and a one-line
// message in *error otherwise.
std::optional<ImageHeader> readImageHeader(std::span<const uint8_t> file, std::string* error = nullptr);

// A PNG or JPEG file, always decoded to RGBA32. Anything else, a corrupt or truncated file or
// an image over kMaxImageSide gives nullopt and a one-line message in *error.
std::optional<TextureImage> decodeImage(std::span<const uint8_t> file, std::string* error = nullptr);

// A PNG file of the image (RGB24 or RGBA32); empty for an empty image or on failure.
std::vector<uint8_t> encodePng(const TextureImage& image);

} // namespace rt
