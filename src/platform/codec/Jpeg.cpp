#include "platform/codec/Jpeg.h"

#include "platform/codec/ImageFormats.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <memory>
#include <turbojpeg.h>

// Decoding goes through the TurboJPEG API: it keeps libjpeg's setjmp and longjmp inside its own
// C frames and reports failures as return values, with the message kept on the handle.
namespace rt::codec {

namespace {

using Decompressor = std::unique_ptr<void, int (*)(tjhandle)>;

// A warning (such as data cut short) stops the decode as an error, and a progressive file
// may not have so many scans that decoding it takes minutes.
constexpr int kDecodeFlags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;

bool readHeader(tjhandle tj, std::span<const uint8_t> file, ImageHeader& header, std::string& error) {
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(tj, file.data(), static_cast<unsigned long>(file.size()), &width, &height,
                            &subsampling, &colorspace) != 0) {
        error = tjGetErrorStr2(tj);
        return false;
    }
    header = {width, height};
    return true;
}

} // namespace

bool isJpeg(std::span<const uint8_t> file) {
    return file.size() >= 3 && file[0] == 0xFF && file[1] == 0xD8 && file[2] == 0xFF;
}

bool jpegHeader(std::span<const uint8_t> file, ImageHeader& header, std::string& error) {
    Decompressor tj(tjInitDecompress(), tjDestroy);
    if (!tj) {
        error = "cannot start the JPEG decoder";
        return false;
    }
    return readHeader(tj.get(), file, header, error);
}

bool jpegPixels(std::span<const uint8_t> file, TextureImage& into, std::string& error) {
    Decompressor tj(tjInitDecompress(), tjDestroy);
    ImageHeader header;
    if (!tj || !readHeader(tj.get(), file, header, error)) {
        if (!tj) error = "cannot start the JPEG decoder";
        return false;
    }
    if (header.width != into.width() || header.height != into.height() ||
        into.format() != PixelFormat::RGBA32) {
        error = "size changed between reads";
        return false;
    }
    if (tjDecompress2(tj.get(), file.data(), static_cast<unsigned long>(file.size()), into.pixels().data(),
                      into.width(), 0, into.height(), TJPF_RGBA, kDecodeFlags) != 0) {
        error = tjGetErrorStr2(tj.get());
        return false;
    }
    return true;
}

} // namespace rt::codec

namespace rt {

std::vector<uint8_t> encodeJpeg(const TextureImage& image, int quality) {
    std::vector<uint8_t> out;
    if (image.width() == 0 || image.height() == 0) return out;
    std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitCompress(), tjDestroy);
    if (!tj) {
        logLine("encodeJpeg: tjInitCompress failed");
        return out;
    }
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    int pixelFormat = image.format() == PixelFormat::RGBA32 ? TJPF_RGBA : TJPF_RGB;
    int rc = tjCompress2(tj.get(), image.pixels().data(), image.width(), 0, image.height(), pixelFormat,
                         &jpeg, &size, TJSAMP_420, std::clamp(quality, 1, 100), TJFLAG_ACCURATEDCT);
    std::unique_ptr<unsigned char, void (*)(unsigned char*)> owned(jpeg, tjFree);
    if (rc != 0) {
        logLine(std::string("encodeJpeg: ") + tjGetErrorStr2(tj.get()));
        return out;
    }
    out.assign(jpeg, jpeg + size);
    return out;
}

} // namespace rt
