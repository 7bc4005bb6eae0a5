// The link filter: an accepted link is printable ASCII without spaces, within the cap, and of an
// allowed scheme; what the device records as opened is what its opener receives.
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzCheck.h"
#include "platform/device/Device.h"
#include "platform/device/LinkFilter.h"
#include "platform/runtime/Runtime.h"

namespace {
struct Last : rt::LinkOpener {
    std::string* into;
    explicit Last(std::string* s) : into(s) {}
    bool open(const std::string& url) override {
        *into = url;
        return true;
    }
};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A fresh runtime now and then, so that the device's lists of links stay small.
    static std::unique_ptr<rt::Runtime> runtime;
    static std::string received;
    static int runs = 0;
    if (!runtime || ++runs % 10000 == 0) {
        runtime.reset();
        runtime = std::make_unique<rt::Runtime>();
        runtime->service<rt::Device>().setLinkOpener(std::make_unique<Last>(&received));
    }
    const std::string url(reinterpret_cast<const char*>(data), size);
    const bool accepted = !rt::linkRefusal(url);
    if (accepted) {
        FUZZ_CHECK(url.size() <= rt::kMaxLinkBytes, "too long");
        for (char c : url)
            FUZZ_CHECK(static_cast<unsigned char>(c) > 0x20 && c != 0x7f, "a space or control byte");
        const std::string l = lower(url.substr(0, 8));
        FUZZ_CHECK(l.starts_with("http://") || l.starts_with("https://") || l.starts_with("market:"),
                   "scheme");
    }
    rt::clearLog();
    received.clear();
    auto& device = runtime->service<rt::Device>();
    const size_t openedBefore = device.openedLinks().size();
    FUZZ_CHECK(rt::openLink(url) == accepted, "the device and the filter disagree");
    if (accepted) {
        FUZZ_CHECK(device.openedLinks().size() == openedBefore + 1 && device.openedLinks().back() == url,
                   "recorded is not the link");
        FUZZ_CHECK(received == url, "the opener got other bytes");
    }
    for (const auto& line : rt::logLines()) FUZZ_CHECK(line.size() < 1024, "an unbounded log line");
    return 0;
}
