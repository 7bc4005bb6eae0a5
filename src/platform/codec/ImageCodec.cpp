#include "platform/codec/ImageCodec.h"

#include <climits>

// The only copy of stb_image and stb_image_write in the program, limited to the formats we read.
// Static, so that nothing else linked in can clash with these symbols.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include <cstring>
#include <memory>

namespace rt {

namespace {
void setError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}
std::string reason() {
    const char* r = stbi_failure_reason();
    return r ? r : "unknown";
}
} // namespace

std::optional<TextureImage> decodeImage(std::span<const uint8_t> file, std::string* error) {
    if (file.empty() || file.size() > size_t(INT_MAX)) {
        setError(error, "image: no data or too much data");
        return std::nullopt;
    }
    int len = static_cast<int>(file.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(file.data(), len, &w, &h, &channels)) {
        setError(error, "image: not a PNG or JPEG file (" + reason() + ")");
        return std::nullopt;
    }
    if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) {
        setError(error, "image: " + std::to_string(w) + "x" + std::to_string(h) + " is over the limit of " +
                            std::to_string(kMaxImageSide) + " a side");
        return std::nullopt;
    }
    std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(file.data(), len, &w, &h, &channels, 4), stbi_image_free);
    if (!data) {
        setError(error, "image: could not decode (" + reason() + ")");
        return std::nullopt;
    }
    TextureImage image(w, h, PixelFormat::RGBA32);
    std::memcpy(image.pixels().data(), data.get(), image.pixels().size());
    return image;
}

std::vector<uint8_t> encodePng(const TextureImage& image) {
    std::vector<uint8_t> out;
    if (image.width() == 0 || image.height() == 0) return out;
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<const uint8_t*>(data);
        static_cast<std::vector<uint8_t>*>(context)->insert(
            static_cast<std::vector<uint8_t>*>(context)->end(), bytes, bytes + size);
    };
    int ok = stbi_write_png_to_func(append, &out, image.width(), image.height(), image.bytesPerPixel(),
                                    image.pixels().data(), image.width() * image.bytesPerPixel());
    if (!ok) out.clear();
    return out;
}

} // namespace rt
