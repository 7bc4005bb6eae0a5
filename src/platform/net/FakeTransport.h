#pragma once
// A transport for tests of game code: canned replies by URL, finishing after a set number of polls.
#include "platform/net/WebFetch.h"

#include <map>
#include <string>
#include <vector>

namespace rt {

class FakeTransport : public WebTransport {
public:
    // Canned replies for later downloads of a URL, done in the polls-th poll() after start (at
    // least 1: like a real download, never inside start). A URL with no reply fails with
    // "no fake reply for <url>". Image replies are decoded, and the body limits apply, as for
    // the real transport.
    void reply(const std::string& url, std::string body, int polls = 1);
    void replyStatus(const std::string& url, long status, std::string body = "", int polls = 1);
    void replyError(const std::string& url, std::string error, int polls = 1);

    // Downloads still running finish with the error "cancelled".
    ~FakeTransport() override;

    void start(std::shared_ptr<WebFetch> fetch) override;
    void poll() override;

    // Every URL passed to start, in order (refused ones included).
    const std::vector<std::string>& requested() const { return requested_; }
    size_t running() const { return running_.size(); }

private:
    struct Reply {
        std::string body;
        long status = 200;
        std::string error; // when set, the download fails with it
        int polls = 1;
    };
    struct Running {
        std::shared_ptr<WebFetch> fetch;
        Reply reply;
    };
    std::map<std::string, Reply> replies_;
    std::vector<Running> running_;
    std::vector<std::string> requested_;
};

} // namespace rt
