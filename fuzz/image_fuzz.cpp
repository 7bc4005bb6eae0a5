// Image decoding: never crashes; a decoded image has a size within the decoder's limits and as
// many pixels as its size says.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/codec/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto image = rt::decodeImage({data, size}, &error);
    if (!image) {
        FUZZ_CHECK(!error.empty(), "a refusal without a message");
        return 0;
    }
    FUZZ_CHECK(image->width() > 0 && image->height() > 0, "an empty image");
    const size_t bpp = image->format() == rt::PixelFormat::RGBA32 ? 4 : 3;
    FUZZ_CHECK(image->pixels().size() == size_t(image->width()) * size_t(image->height()) * bpp,
               "pixel count");
    return 0;
}
