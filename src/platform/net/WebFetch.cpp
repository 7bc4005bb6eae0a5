/*
 * Settles downloads and keeps the process-wide transport. webGet creates a fetch shared by caller
 * and transport and starts it; the transport ends it through succeed or fail. Both set done_ last
 * and leave a finished fetch untouched, so the first result stands.
 */
#include "platform/net/WebFetch.h"

#include "platform/codec/ImageCodec.h"
#include "platform/net/CurlTransport.h"

#include <cctype>

namespace rt {

bool WebTransport::schemeAllowed(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    // tolower is undefined for negative char values, hence the unsigned char step; "HTTP" passes
    // as "http".
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

void WebTransport::succeed(WebFetch& fetch, std::string body) {
    if (fetch.done_) return;
    size_t limit = WebFetch::maxBytes(fetch.kind);
    // Checked before any decoding; a text body of exactly 1048576 bytes still passes.
    if (body.size() > limit) return fail(fetch, tooLargeError(limit));
    if (fetch.kind == WebFetch::Kind::Image) {
        std::string error;
        auto image = decodeImage({reinterpret_cast<const uint8_t*>(body.data()), body.size()}, &error);
        if (!image) return fail(fetch, "image did not decode: " + error);
        fetch.image_ = std::move(image);
    } else {
        fetch.text_ = std::move(body);
    }
    fetch.done_ = true;
}

void WebTransport::fail(WebFetch& fetch, std::string error) {
    if (fetch.done_) return;
    // An empty error means success to callers, so a failure needs some text.
    fetch.error_ = error.empty() ? "failed" : std::move(error);
    fetch.done_ = true;
}

std::string WebTransport::statusError(long status) {
    return "HTTP status " + std::to_string(status);
}

std::string WebTransport::tooLargeError(size_t limit) {
    return "body over the limit of " + std::to_string(limit) + " bytes";
}

namespace {
std::unique_ptr<WebTransport>& current() {
    static std::unique_ptr<WebTransport> transport;
    return transport;
}
} // namespace

WebTransport& webTransport() {
    auto& t = current();
    if (!t) t = std::make_unique<CurlTransport>();
    return *t;
}

void setWebTransport(std::unique_ptr<WebTransport> transport) {
    // The assignment destroys the old transport, and its destructor ends the downloads it still
    // runs.
    current() = std::move(transport);
}

std::shared_ptr<WebFetch> webGet(const std::string& url, WebFetch::Kind kind) {
    auto fetch = std::make_shared<WebFetch>(url, kind);
    webTransport().start(fetch);
    return fetch;
}

} // namespace rt
