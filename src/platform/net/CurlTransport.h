#pragma once
// The real transport: libcurl's multi interface, several downloads at once, polled by the frame.
#include "platform/net/WebFetch.h"

#include <chrono>
#include <memory>

namespace rt {

// Certificates are verified; only http and https, redirects included (at most 3 of them);
// a status outside 2xx, a body over its kind's limit, a cut-short body or an image that does
// not decode is an error.
class CurlTransport : public WebTransport {
public:
    struct Options {
        std::chrono::milliseconds connectTimeout{15000};
        std::chrono::milliseconds totalTimeout{15000};
    };
    static constexpr long kMaxRedirects = 3;

    CurlTransport();
    explicit CurlTransport(Options options);
    // Downloads still running finish with the error "cancelled".
    ~CurlTransport() override;

    void start(std::shared_ptr<WebFetch> fetch) override;
    void poll() override;
    // Downloads started and not yet done.
    size_t running() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace rt
