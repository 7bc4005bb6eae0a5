/*
 * Plays back canned replies in place of real downloads. start copies the reply registered for a
 * URL into the running list, and each poll counts it down until succeed or fail ends the fetch.
 * Registering another reply after start therefore does not affect a download already running.
 */
#include "platform/net/FakeTransport.h"

namespace rt {

void FakeTransport::reply(const std::string& url, std::string body, int polls) {
    replies_[url] = {std::move(body), 200, "", polls};
}

void FakeTransport::replyStatus(const std::string& url, long status, std::string body, int polls) {
    replies_[url] = {std::move(body), status, "", polls};
}

void FakeTransport::replyError(const std::string& url, std::string error, int polls) {
    replies_[url] = {"", 200, std::move(error), polls};
}

FakeTransport::~FakeTransport() {
    // Callers may still hold these fetches, so each must be marked done or a routine waiting on it
    // would never resume.
    for (auto& r : running_) fail(*r.fetch, "cancelled");
}

void FakeTransport::start(std::shared_ptr<WebFetch> fetch) {
    if (!fetch) return;
    requested_.push_back(fetch->url());
    if (!schemeAllowed(fetch->url())) return fail(*fetch, "scheme not allowed");
    auto it = replies_.find(fetch->url());
    Reply r = it != replies_.end() ? it->second : Reply{"", 200, "no fake reply for " + fetch->url(), 1};
    if (r.polls < 1) r.polls = 1; // like a real download, never done inside start()
    running_.push_back({std::move(fetch), std::move(r)});
}

void FakeTransport::poll() {
    // In start order, so that replies due in the same poll finish in a fixed order.
    std::vector<Running> still;
    for (auto& r : running_) {
        // With polls at 3, two calls keep the download and the third ends it.
        if (--r.reply.polls > 0) {
            still.push_back(std::move(r));
        } else if (!r.reply.error.empty()) {
            fail(*r.fetch, r.reply.error);
        } else if (r.reply.status < 200 || r.reply.status > 299) {
            fail(*r.fetch, statusError(r.reply.status));
        } else {
            succeed(*r.fetch, std::move(r.reply.body));
        }
    }
    running_ = std::move(still);
}

} // namespace rt
