// PNG through libpng's simplified API: its errors come back as return values (the library keeps
// its setjmp and longjmp inside its own C frames), and it prints nothing.
#include "platform/codec/ImageFormats.h"

#include <cstring>
#include <png.h>

namespace rt::codec {

namespace {

// One png_image, always freed.
struct PngImage {
    png_image image;
    PngImage() {
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    bool begin(std::span<const uint8_t> file, std::string& error) {
        if (png_image_begin_read_from_memory(&image, file.data(), file.size())) return true;
        error = image.message;
        return false;
    }
};

} // namespace

bool isPng(std::span<const uint8_t> file) {
    return file.size() >= 8 && png_sig_cmp(file.data(), 0, 8) == 0;
}

bool pngHeader(std::span<const uint8_t> file, ImageHeader& header, std::string& error) {
    PngImage png;
    if (!png.begin(file, error)) return false;
    // libpng's own limit keeps both sides below a million.
    header = {static_cast<int>(png.image.width), static_cast<int>(png.image.height)};
    return true;
}

bool pngPixels(std::span<const uint8_t> file, TextureImage& into, std::string& error) {
    PngImage png;
    if (!png.begin(file, error)) return false;
    if (png.image.width != static_cast<png_uint_32>(into.width()) ||
        png.image.height != static_cast<png_uint_32>(into.height()) || into.format() != PixelFormat::RGBA32) {
        error = "size changed between reads";
        return false;
    }
    png.image.format = PNG_FORMAT_RGBA;
    if (png_image_finish_read(&png.image, nullptr, into.pixels().data(), 0, nullptr)) return true;
    error = png.image.message;
    return false;
}

} // namespace rt::codec

namespace rt {

std::vector<uint8_t> encodePng(const TextureImage& image) {
    std::vector<uint8_t> out;
    if (image.width() == 0 || image.height() == 0) return out;
    codec::PngImage png;
    png.image.width = static_cast<png_uint_32>(image.width());
    png.image.height = static_cast<png_uint_32>(image.height());
    png.image.format = image.format() == PixelFormat::RGBA32 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // Written once into a buffer of the largest size it can take, then cut to what was written.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png.image);
    out.resize(size);
    if (!png_image_write_to_memory(&png.image, out.data(), &size, 0, image.pixels().data(), 0, nullptr)) {
        out.clear();
        return out;
    }
    out.resize(size);
    out.shrink_to_fit();
    return out;
}

} // namespace rt
