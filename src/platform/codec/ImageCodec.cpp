/*
 * Recognizes an image file by its content, checks its header and hands it to the matching decoder.
 * Both public functions go through open(), so the size limits hold before decodeImage() allocates
 * any pixels. Failures come back as an empty result, with a message if the caller asked for one.
 */
#include "platform/codec/ImageCodec.h"

#include <climits>

#include "platform/codec/ImageFormats.h"

namespace rt {

namespace {

// One row per format: the name goes into error messages, and the three calls are used in the order
// is, header, pixels.
struct Format {
    const char* name;
    bool (*is)(std::span<const uint8_t>);
    bool (*header)(std::span<const uint8_t>, ImageHeader&, std::string&);
    bool (*pixels)(std::span<const uint8_t>, TextureImage&, std::string&);
};

const Format kFormats[] = {
    {"PNG", codec::isPng, codec::pngHeader, codec::pngPixels},
    {"JPEG", codec::isJpeg, codec::jpegHeader, codec::jpegPixels},
};

void setError(std::string* error, std::string message) {
    // Callers may pass null when they don't want the message.
    if (error) *error = std::move(message);
}

// The format of the file and its header, checked against the size cap.
const Format* open(std::span<const uint8_t> file, ImageHeader& header, std::string* error) {
    if (file.empty() || file.size() > size_t(INT_MAX)) {
        setError(error, "image: no data or too much data");
        return nullptr;
    }
    const Format* format = nullptr;
    for (const Format& f : kFormats)
        if (f.is(file)) format = &f;
    if (!format) {
        setError(error, "image: not a PNG or JPEG file");
        return nullptr;
    }
    // The decoders need a string to write to, and the caller's may be null, so they get a local
    // one.
    std::string why;
    if (!format->header(file, header, why)) {
        setError(error, std::string("image: bad ") + format->name + " header (" + why + ")");
        return nullptr;
    }
    const std::string size = std::to_string(header.width) + "x" + std::to_string(header.height);
    // Checked before the upper limit, so that a zero or negative side never reaches the image's
    // allocation.
    if (header.width <= 0 || header.height <= 0) {
        // A JPEG of tables only has a header and no image.
        setError(error, "image: no image in the file (" + size + ")");
        return nullptr;
    }
    // A side of 4096 passes and 4097 is refused. The largest decode is thus 4096 * 4096 * 4 =
    // 67108864 bytes.
    if (header.width > kMaxImageSide || header.height > kMaxImageSide) {
        setError(error,
                 "image: " + size + " is over the limit of " + std::to_string(kMaxImageSide) + " a side");
        return nullptr;
    }
    return format;
}

} // namespace

std::optional<ImageHeader> readImageHeader(std::span<const uint8_t> file, std::string* error) {
    ImageHeader header;
    if (!open(file, header, error)) return std::nullopt;
    return header;
}

std::optional<TextureImage> decodeImage(std::span<const uint8_t> file, std::string* error) {
    ImageHeader header;
    const Format* format = open(file, header, error);
    if (!format) return std::nullopt;
    // The header is within the cap, so this is at most kMaxImageSide² × 4 bytes.
    TextureImage image(header.width, header.height, PixelFormat::RGBA32);
    std::string why;
    // The decoder writes into the local image, so a decode that fails halfway hands no partial
    // pixels to the caller.
    if (!format->pixels(file, image, why)) {
        setError(error, std::string("image: could not decode the ") + format->name + " file (" + why + ")");
        return std::nullopt;
    }
    return image;
}

} // namespace rt
