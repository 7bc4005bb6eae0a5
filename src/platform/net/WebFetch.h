#pragma once
// HTTP GET for the game: a download is started now and polled once a frame, so a routine can
// wait on done() without blocking the frame. No retries, no cache, no headers of our own.
#include "platform/codec/TextureImage.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// One download. Only a transport marks it done; after that nothing about it changes.
class WebFetch {
public:
    enum class Kind { Text, Image };

    // Bodies over these sizes are errors.
    static constexpr size_t kMaxTextBytes = size_t(1) << 20;
    static constexpr size_t kMaxImageBytes = size_t(8) << 20;
    static constexpr size_t maxBytes(Kind k) { return k == Kind::Image ? kMaxImageBytes : kMaxTextBytes; }

    WebFetch(std::string url, Kind k) : kind(k), url_(std::move(url)) {}

    const Kind kind;

    bool done() const { return done_; }
    // Empty on success. On an error, text() and image() stay empty.
    const std::string& error() const { return error_; }
    // The body of a Text download (an Image download keeps only the decoded image).
    const std::string& text() const { return text_; }
    // The decoded image of an Image download, RGBA32.
    const std::optional<TextureImage>& image() const { return image_; }
    const std::string& url() const { return url_; }

private:
    friend class WebTransport;
    std::string url_;
    bool done_ = false;
    std::string error_;
    std::string text_;
    std::optional<TextureImage> image_;
};

// Runs downloads. Used from the frame thread only.
class WebTransport {
public:
    WebTransport() = default;
    WebTransport(const WebTransport&) = delete;
    WebTransport& operator=(const WebTransport&) = delete;
    virtual ~WebTransport() = default;
    // A URL that is not http: or https: fails at once with "scheme not allowed"; any other
    // download finishes in a later poll().
    virtual void start(std::shared_ptr<WebFetch> fetch) = 0;
    // Called once a frame: moves downloads along and marks those that finished done, in this
    // call. Never blocks.
    virtual void poll() = 0;

protected:
    // Helpers shared by every transport, so that they all give the same results and messages.
    static bool schemeAllowed(std::string_view url);
    // A body that arrived with a 2xx status: checked against the size limit, decoded for Image.
    static void succeed(WebFetch& fetch, std::string body);
    static void fail(WebFetch& fetch, std::string error);
    static std::string statusError(long status);    // "HTTP status 404"
    static std::string tooLargeError(size_t limit); // "body over the limit of N bytes"
};

// The process-wide transport; a CurlTransport unless a test has set another.
WebTransport& webTransport();
// Replaces it (nullptr brings back a fresh CurlTransport on next use). Downloads still running on
// the old transport finish at once with the error "cancelled".
void setWebTransport(std::unique_ptr<WebTransport> transport);
// Starts a download on the current transport.
std::shared_ptr<WebFetch> webGet(const std::string& url, WebFetch::Kind kind);

} // namespace rt
