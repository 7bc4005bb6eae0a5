#pragma once
// A FakeTransport installed as the process's transport for one test, and bodies for its replies.
#include <memory>
#include <string>

#include "platform/codec/ImageCodec.h"
#include "platform/codec/TextureImage.h"
#include "platform/net/FakeTransport.h"

namespace rt::test {

class FakeWeb {
public:
    FakeWeb() {
        auto fake = std::make_unique<FakeTransport>();
        transport = fake.get();
        setWebTransport(std::move(fake));
    }
    ~FakeWeb() { setWebTransport(nullptr); }
    FakeWeb(const FakeWeb&) = delete;
    FakeWeb& operator=(const FakeWeb&) = delete;

    FakeTransport* transport;
    FakeTransport* operator->() const { return transport; }
};

// A PNG file of a black image of that size.
inline std::string pngBytes(int width, int height) {
    auto png = encodePng(TextureImage(width, height, PixelFormat::RGBA32));
    return {png.begin(), png.end()};
}

} // namespace rt::test
