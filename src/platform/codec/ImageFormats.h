#pragma once
// The codec's decoders, one per format, for ImageCodec.cpp. Each reports a failure as false
// with the library's message in `error`.
#include "platform/codec/ImageCodec.h"

namespace rt::codec {

bool isPng(std::span<const uint8_t> file);
bool pngHeader(std::span<const uint8_t> file, ImageHeader& header, std::string& error);
// Decodes into `into`, an RGBA32 image of the header's size.
bool pngPixels(std::span<const uint8_t> file, TextureImage& into, std::string& error);

bool isJpeg(std::span<const uint8_t> file);
bool jpegHeader(std::span<const uint8_t> file, ImageHeader& header, std::string& error);
bool jpegPixels(std::span<const uint8_t> file, TextureImage& into, std::string& error);

} // namespace rt::codec
