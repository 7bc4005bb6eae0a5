#include "platform/net/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/core/Limits.h"

namespace rt {

namespace {

bool globalInit() {
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ok;
}

struct Transfer {
    std::shared_ptr<WebFetch> fetch;
    std::unique_ptr<CURL, void (*)(CURL*)> easy{nullptr, curl_easy_cleanup};
    std::string body;
    size_t limit = 0;
    bool overLimit = false;
    size_t headerBytes = 0; // of the current reply (a redirect starts a new one)
    bool inHeaders = false; // a status line came and the blank line after the headers not yet
    bool headersTooLarge = false;
    std::string badEncoding; // a Content-Encoding that was not asked for
    char errbuf[CURL_ERROR_SIZE] = {};
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Without a Content-Length only this sees the body grow past its limit.
    if (n > t->limit - t->body.size()) {
        t->overLimit = true;
        return 0; // any count other than n stops the transfer
    }
    t->body.append(data, n);
    return n;
}

// The headers of each reply are capped well below what libcurl allows.
constexpr size_t kMaxHeaderBytes = size_t(64) << 10;
// What the request accepts; libcurl decodes it, so the body limit applies to the decoded size.
constexpr const char* kAcceptEncoding = "gzip, deflate";

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Every coding of a Content-Encoding value is one the request accepted.
bool encodingAccepted(std::string_view value) {
    size_t start = 0;
    while (start <= value.size()) {
        size_t end = std::min(value.find(',', start), value.size());
        std::string coding = lower(value.substr(start, end - start));
        coding.erase(0, coding.find_first_not_of(" \t"));
        coding.erase(coding.find_last_not_of(" \t\r\n") + 1);
        if (!coding.empty() && coding != "identity" && coding != "gzip" && coding != "x-gzip" &&
            coding != "deflate")
            return false;
        start = end + 1;
    }
    return true;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    std::string_view line(data, n);
    // A status line starts a reply (the first, or one after a redirect).
    t->headerBytes = line.starts_with("HTTP/") ? n : t->headerBytes + n;
    t->inHeaders = line != "\r\n" && line != "\n";
    if (t->headerBytes > kMaxHeaderBytes) {
        t->headersTooLarge = true;
        return 0;
    }
    const std::string_view name = "content-encoding:";
    if (line.size() > name.size() && lower(line.substr(0, name.size())) == name &&
        !encodingAccepted(line.substr(name.size()))) {
        std::string value(line.substr(name.size()));
        value.erase(0, value.find_first_not_of(" \t"));
        value.erase(value.find_last_not_of(" \t\r\n") + 1);
        t->badEncoding = clipped(value, 64);
        return 0;
    }
    return n;
}

std::string describe(CURLcode code, const char* detail) {
    std::string what;
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        what = "timed out";
        break;
    case CURLE_PARTIAL_FILE:
        what = "truncated body";
        break;
    case CURLE_TOO_MANY_REDIRECTS:
        what = "too many redirects";
        break;
    case CURLE_UNSUPPORTED_PROTOCOL:
        // The scheme is checked before the start; here it is a redirect's, or a reply with no
        // status line libcurl takes (no status line, an unknown HTTP version).
        what = std::string_view(detail ? detail : "").find("HTTP") != std::string_view::npos
                   ? "not an HTTP reply"
                   : "scheme not allowed";
        break;
    case CURLE_WEIRD_SERVER_REPLY:
        what = "not an HTTP reply";
        break;
    case CURLE_BAD_CONTENT_ENCODING:
        what = "the body did not decode by its Content-Encoding";
        break;
    default:
        what = curl_easy_strerror(code);
        break;
    }
    if (detail && *detail) what += std::string(" (") + detail + ")";
    return what;
}

} // namespace

struct CurlTransport::Impl {
    Options options;
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

CurlTransport::CurlTransport() : CurlTransport(Options{}) {}

CurlTransport::CurlTransport(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = options;
    if (globalInit()) impl_->multi = curl_multi_init();
}

CurlTransport::~CurlTransport() {
    for (auto& [easy, t] : impl_->transfers) {
        curl_multi_remove_handle(impl_->multi, easy);
        fail(*t->fetch, "cancelled");
    }
    impl_->transfers.clear();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

size_t CurlTransport::running() const {
    return impl_->transfers.size();
}

void CurlTransport::start(std::shared_ptr<WebFetch> fetch) {
    if (!fetch || fetch->done()) return;
    if (!schemeAllowed(fetch->url())) return fail(*fetch, "scheme not allowed");
    if (!impl_->multi) return fail(*fetch, "could not start libcurl");

    auto t = std::make_unique<Transfer>();
    t->easy.reset(curl_easy_init());
    if (!t->easy) return fail(*fetch, "could not start libcurl");
    t->limit = WebFetch::maxBytes(fetch->kind);
    CURL* e = t->easy.get();
    bool ok = true;
    auto set = [&ok](CURLcode rc) { ok = ok && rc == CURLE_OK; };
    set(curl_easy_setopt(e, CURLOPT_URL, fetch->url().c_str()));
    set(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
    set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
#if LIBCURL_VERSION_NUM >= 0x075500 // 7.85: the string forms; the bitmask forms are deprecated there
    set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
    set(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
#else
    set(curl_easy_setopt(e, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS)));
    set(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS)));
#endif
    set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L));
    set(curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
    set(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(impl_->options.connectTimeout.count())));
    set(curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(impl_->options.totalTimeout.count())));
    // A Content-Length over the limit is refused before the body comes.
    set(curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t->limit)));
    set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody));
    set(curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get()));
    set(curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader));
    set(curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get()));
    set(curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, kAcceptEncoding));
    set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf));
    if (!ok) return fail(*fetch, "could not set up the download");
    if (curl_multi_add_handle(impl_->multi, e) != CURLM_OK)
        return fail(*fetch, "could not start the download");
    t->fetch = std::move(fetch);
    impl_->transfers.emplace(e, std::move(t));
}

void CurlTransport::poll() {
    if (!impl_->multi || impl_->transfers.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(impl_->multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = impl_->transfers.find(msg->easy_handle);
        if (it == impl_->transfers.end()) continue;
        Transfer& t = *it->second;
        CURLcode code = msg->data.result;
        long status = 0;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        bool tooLarge = t.overLimit || code == CURLE_FILESIZE_EXCEEDED;
        // libcurl reports one header line over its own cap as out of memory.
        if (t.headersTooLarge || (code == CURLE_OUT_OF_MEMORY && t.inHeaders)) {
            fail(*t.fetch, "reply headers too large");
        } else if (!t.badEncoding.empty()) {
            fail(*t.fetch, "the reply's Content-Encoding \"" + t.badEncoding + "\" was not asked for");
        } else if (code == CURLE_OK || tooLarge) {
            // The status names the failure first: a huge 404 page is a 404.
            if (status < 200 || status > 299)
                fail(*t.fetch, statusError(status));
            else if (tooLarge)
                fail(*t.fetch, tooLargeError(t.limit));
            else
                succeed(*t.fetch, std::move(t.body));
        } else {
            fail(*t.fetch, describe(code, t.errbuf));
        }
        curl_multi_remove_handle(impl_->multi, msg->easy_handle);
        impl_->transfers.erase(it); // msg points into the handle: not used after this
    }
}

} // namespace rt
