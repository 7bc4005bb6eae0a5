#include "platform/codec/Jpeg.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <memory>
#include <turbojpeg.h>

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
