/*
 * Encodes small gradients to PNG and JPEG, decodes them again and compares the pixels, then feeds
 * decodeImage damaged and forged files and checks the error each one gives. The helpers build
 * those files from a valid header or encoding by changing bytes at offsets worked out from the PNG
 * or JPEG layout. No input is random, so a failing case fails the same way on every run.
 */
#include "platform/codec/ImageCodec.h"
#include "platform/codec/Jpeg.h"
#include "platform/core/Files.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace rt;

namespace {

using Bytes = std::vector<uint8_t>;

// Red grows with x, green with y and alpha along the diagonal, so swapped axes or flipped rows
// show up as wrong pixels. Both sides are divisors and must be above zero.
TextureImage gradient(int w, int h, PixelFormat format) {
    TextureImage img(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, {float(x) / float(w), float(y) / float(h), 0.5f, float(x + y) / float(w + h)});
    return img;
}

// Looks random but is the same on every run: it begins 0, 138, 25, which starts neither a PNG nor
// a JPEG.
Bytes garbage(size_t n) {
    Bytes out(n);
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(i * 7919 % 251);
    return out;
}

// A copy with `bytes` written at `at`, each `stride` bytes apart.
Bytes withBytes(Bytes file, size_t at, std::initializer_list<uint8_t> bytes, size_t stride = 0) {
    for (uint8_t b : bytes) {
        file.at(at) = b;
        // stride counts the bytes left alone between two writes: 0 fills neighbours, 1 changes
        // every second byte.
        at += stride + 1;
    }
    return file;
}

Bytes scrambled(Bytes file, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) file[i] ^= 0x5A;
    return file;
}

uint32_t crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // 0u - (c & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is applied just when a one is shifted out.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

// Big-endian, as PNG stores its integers: 300 becomes 00 00 01 2C.
void put32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The file with one more PNG chunk, its CRC right.
Bytes withChunk(Bytes file, const char* type, const Bytes& data) {
    put32(file, static_cast<uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so its start is taken after the
    // length is written.
    size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    put32(file, crc32(file.data() + start, file.size() - start));
    return file;
}

// A PNG signature, a well-formed header and a few bytes of pixel data.
Bytes pngHeader(uint32_t width, uint32_t height) {
    Bytes ihdr;
    put32(ihdr, width);
    put32(ihdr, height);
    // Bit depth 8, colour type 6 (RGBA), then compression, filter and interlace methods 0: with
    // the two sides, the 13 bytes an IHDR must have.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    return withChunk(withChunk({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, "IHDR", ihdr), "IDAT",
                     garbage(16));
}

// Where the first JPEG segment with this marker starts (at its 0xFF).
size_t segmentAt(const Bytes& jpeg, uint8_t marker) {
    // Starts behind the two-byte start marker. The walk ends at the scan, whose coded data has no
    // length to hop over.
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        if (jpeg[at + 1] == marker) return at;
        // The length is big-endian and counts its own two bytes but not the marker: a length of 16
        // moves on by 18.
        at += 2 + (size_t(jpeg[at + 2]) << 8 | jpeg[at + 3]);
    }
    ADD_FAILURE() << "no JPEG marker " << int(marker);
    return 0;
}

// A Huffman table whose sixteen counts add up to 16 x 255 codes, with the codes there.
Bytes hugeHuffmanTable() {
    Bytes out = {0xFF, 0xD8, 0xFF, 0xC4};
    // The length field counts itself (2), the table's id (1), the counts (16) and the codes
    // (4080): 4099, written as 10 03.
    const size_t length = 2 + 1 + 16 + 16 * 255;
    out.insert(out.end(), {static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length), 0x00});
    out.insert(out.end(), 16, 0xFF);
    out.insert(out.end(), 16 * 255, 0x01);
    return out;
}

// The scan's coded data replaced by ones (0xFF stuffed with 0x00): no Huffman code is all ones.
Bytes badScan(const Bytes& jpeg, size_t sos) {
    size_t data = sos + 2 + (size_t(jpeg[sos + 2]) << 8 | jpeg[sos + 3]);
    Bytes out(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(data));
    for (int i = 0; i < 64; ++i) out.insert(out.end(), {0xFF, 0x00});
    // The end marker makes the file complete, so the bad codes are the error and not a missing
    // end.
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

// An input of the image fuzz corpus.
Bytes corpusFile(const std::string& name) {
    auto text = readFile(std::string(GAME_SOURCE_DIR) + "/fuzz/corpus/image/" + name);
    if (!text) ADD_FAILURE() << "no corpus file " << name;
    return text ? Bytes(text->begin(), text->end()) : Bytes{};
}

} // namespace

TEST(ImageCodec, PngRoundTripIsExact) {
    for (PixelFormat format : {PixelFormat::RGBA32, PixelFormat::RGB24}) {
        TextureImage img = gradient(37, 21, format);
        std::vector<uint8_t> png = encodePng(img);
        ASSERT_GT(png.size(), 8u);
        EXPECT_EQ(png[1], 'P');
        std::string error;
        auto back = decodeImage(png, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->width(), 37);
        EXPECT_EQ(back->height(), 21);
        EXPECT_EQ(back->format(), PixelFormat::RGBA32);
        // Exact equality works because both images hold 8-bit values, rounded once in setPixel. An
        // RGB24 source reads as alpha 1, which matches the opaque RGBA32 image it decodes to.
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 37; ++x) EXPECT_EQ(back->getPixel(x, y), img.getPixel(x, y)) << x << "," << y;
    }
}

TEST(ImageCodec, JpegRoundTripIsClose) {
    for (PixelFormat format : {PixelFormat::RGBA32, PixelFormat::RGB24}) {
        TextureImage img = gradient(64, 48, format);
        std::vector<uint8_t> jpeg = encodeJpeg(img, 90);
        ASSERT_GT(jpeg.size(), 2u);
        EXPECT_EQ(jpeg[0], 0xFF);
        EXPECT_EQ(jpeg[1], 0xD8);
        std::string error;
        auto back = decodeImage(jpeg, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->width(), 64);
        EXPECT_EQ(back->height(), 48);
        float worst = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                Color a = img.getPixel(x, y), b = back->getPixel(x, y);
                worst = std::max({worst, std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
                EXPECT_EQ(b.a, 1.f); // alpha is dropped: the decoded image is opaque
            }
        // The largest error of any colour channel stays under 0.05, about 12 of 255 levels.
        EXPECT_LT(worst, 0.05f);
    }
}

TEST(ImageCodec, JpegQualityChangesSize) {
    TextureImage img = gradient(64, 64, PixelFormat::RGB24);
    EXPECT_LT(encodeJpeg(img, 10).size(), encodeJpeg(img, 100).size());
    EXPECT_FALSE(encodeJpeg(img, 0).empty()); // clamped to 1
    EXPECT_TRUE(encodeJpeg(TextureImage()).empty());
    EXPECT_TRUE(encodePng(TextureImage()).empty());
}

TEST(ImageCodec, OversizeHeaderIsRefused) {
    std::string error;
    // The largest side allowed decodes; one more is refused from the header.
    EXPECT_TRUE(decodeImage(encodePng(TextureImage(kMaxImageSide, 1, PixelFormat::RGB24)), &error)) << error;
    EXPECT_FALSE(decodeImage(encodePng(TextureImage(kMaxImageSide + 1, 1, PixelFormat::RGB24)), &error));
    // The expected texts spell out a limit of 4096, width first, so they have to change together
    // with kMaxImageSide.
    EXPECT_NE(error.find("4097x1"), std::string::npos) << error;
    EXPECT_FALSE(decodeImage(encodeJpeg(TextureImage(8, kMaxImageSide + 1, PixelFormat::RGB24)), &error));
    EXPECT_NE(error.find("8x4097"), std::string::npos) << error;
    auto header = readImageHeader(encodeJpeg(TextureImage(300, 200, PixelFormat::RGB24)), &error);
    ASSERT_TRUE(header) << error;
    // Four bytes a pixel even for an RGB24 source, because decoding yields RGBA32.
    EXPECT_EQ(header->bytes(), 300u * 200 * 4);
}

TEST(ImageCodec, HostileFilesAreOneLineErrors) {
    const Bytes png = encodePng(gradient(32, 32, PixelFormat::RGBA32));
    const Bytes jpeg = encodeJpeg(gradient(64, 64, PixelFormat::RGB24), 90);
    // Offsets from these two markers: in the frame, marker (2), length (2) and precision (1) put
    // the height at +5 and the width at +7, and the first component's quantisation table is at
    // +12. In the scan, the components are pairs of id and table byte from +5, so the table bytes
    // are at +6, +8 and +10, hence the stride of 1; 0x33 picks table 3 for both DC and AC.
    const size_t sof = segmentAt(jpeg, 0xC0), sos = segmentAt(jpeg, 0xDA);
    struct Case {
        const char* name;
        Bytes file;
        const char* error;
    };
    // Each error is a fragment that must occur in the message. The PNG cut at 33 keeps the
    // signature (8) and the whole IHDR chunk (4 length, 4 type, 13 data, 4 CRC), so the garbage
    // IDAT is the first thing wrong. In the JPEG sizes, 13 88 is 5000 and FF DC is 65500.
    const Case cases[] = {
        {"empty", {}, "no data"},
        {"garbage", garbage(1000), "not a PNG or JPEG"},
        {"a BMP", withBytes(garbage(64), 0, {'B', 'M'}), "not a PNG or JPEG"},
        {"a PNG signature alone", Bytes(png.begin(), png.begin() + 8), "bad PNG header"},
        {"a PNG header of 5000 x 5000", pngHeader(5000, 5000), "5000x5000 is over the limit"},
        {"a PNG header of 100000 x 100000", pngHeader(100000, 100000), "100000x100000 is over the limit"},
        {"a PNG header past libpng's limits", pngHeader(0x7FFFFFFF, 1), "bad PNG header"},
        {"a PNG header of zero width", pngHeader(0, 8), "bad PNG header"},
        {"a PNG cut short", Bytes(png.begin(), png.begin() + png.size() / 2), "could not decode the PNG"},
        {"a PNG with scrambled pixel data", scrambled(png, 60, png.size() - 20), "could not decode the PNG"},
        {"a PNG whose pixel data is not zlib",
         withChunk(Bytes(png.begin(), png.begin() + 33), "IDAT", garbage(200)), "could not decode the PNG"},
        {"a JPEG start alone", {0xFF, 0xD8, 0xFF}, "no image in the file"},
        {"a 9-byte JPEG whose Huffman table claims codes it lacks",
         {0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x13, 0x00, 0xFF, 0xFF},
         "bad JPEG header"},
        {"a JPEG Huffman table of more than 256 codes", hugeHuffmanTable(), "Bogus Huffman table"},
        {"a JPEG scan using a Huffman table never defined", withBytes(jpeg, sos + 6, {0x33, 0x33, 0x33}, 1),
         "Huffman table 0x03 was not defined"},
        {"a JPEG frame using a quantisation table never defined", withBytes(jpeg, sof + 12, {0x03}),
         "Quantization table 0x03 was not defined"},
        {"a JPEG cut short",
         Bytes(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>((sos + jpeg.size()) / 2)),
         "could not decode the JPEG"},
        {"a JPEG scan of invalid Huffman codes", badScan(jpeg, sos), "could not decode the JPEG"},
        {"a JPEG header of 5000 x 5000", withBytes(jpeg, sof + 5, {0x13, 0x88, 0x13, 0x88}),
         "5000x5000 is over the limit"},
        {"a JPEG header of 65500 x 65500", withBytes(jpeg, sof + 5, {0xFF, 0xDC, 0xFF, 0xDC}),
         "65500x65500 is over the limit"},
        {"a JPEG header past libjpeg's limits", withBytes(jpeg, sof + 5, {0xFF, 0xFF}), "bad JPEG header"},
        {"a JPEG header of zero height", withBytes(jpeg, sof + 5, {0, 0}), "bad JPEG header"},
        {"a JPEG whose Huffman table ends inside its codes (a fuzz find)",
         corpusFile("jpeg-huffman-table-cut"), "bad JPEG header"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(decodeImage(c.file, &error)) << c.name;
        // Callers can log the text as it is: it names its source and has no line break.
        EXPECT_TRUE(error.starts_with("image: ")) << c.name << ": " << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name << ": " << error;
    }
}
