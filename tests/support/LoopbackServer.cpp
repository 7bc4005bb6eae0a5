/*
 * Listens on a loopback port and answers HTTP GETs: an acceptor thread gives each accepted
 * connection a thread of its own. That thread reads the request head, counts the path, looks up
 * its handler and lets the handler write raw bytes through an Exchange. mutex_ guards the routes
 * and hit counts and pairs with wake_ for shutdown, when stopping_ ends the polling loops and the
 * destructor joins the threads. A route must be registered before the client asks for it, or the
 * answer is the 404.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace support {

namespace {
const char* reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}
} // namespace

bool LoopbackServer::Exchange::send(std::string_view bytes) {
    while (!bytes.empty()) {
        // The kernel may take only part of the bytes, so the loop drops what went out and sends
        // the rest. MSG_NOSIGNAL turns a closed peer into an error return; without it SIGPIPE
        // could end the test process.
        ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

bool LoopbackServer::Exchange::wait(std::chrono::milliseconds d) {
    std::unique_lock lock(server_.mutex_);
    // wait_for returns the predicate's value, so the negation gives true after the full pause and
    // false on shutdown.
    return !server_.wake_.wait_for(lock, d, [this] { return server_.stopping_.load(); });
}

LoopbackServer::LoopbackServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw std::runtime_error("LoopbackServer: socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below writes the chosen one back into
    // addr for port_.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 64) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("LoopbackServer: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, so a handler in wait() cannot test stopping_, miss the notify and
        // then sleep out its whole time.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The acceptor goes first because it is the thread that appends to connections_; once it has
    // ended, the vector no longer changes under the loop below.
    acceptor_.join();
    // No new connections now; the handlers see stopping_ and return.
    for (auto& t : connections_) t.join();
    ::close(listenFd_);
}

void LoopbackServer::on(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(handler);
}

void LoopbackServer::serve(const std::string& path, int status, std::string body, std::string headers) {
    std::string raw = response(status, body, headers);
    on(path, [raw](Exchange& ex) { ex.send(raw); });
}

std::string LoopbackServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int LoopbackServer::hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

std::string LoopbackServer::response(int status, std::string_view body, std::string_view headers) {
    std::string out = "HTTP/1.1 " + std::to_string(status) + " " + reasonPhrase(status) + "\r\n";
    out += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n";
    // Each extra header must bring its own line end, as in "Location: /b\r\n", because the blank
    // line that closes the head follows directly.
    out += headers;
    out += "\r\n";
    out += body;
    return out;
}

void LoopbackServer::acceptLoop() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The short timeout bounds how long a shutdown waits before stopping_ is tested again.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] { handle(fd); });
    }
}

void LoopbackServer::handle(int fd) {
    // Read the request head (a GET has no body), for at most a few seconds.
    std::string head;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 && !stopping_ &&
           std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        char buf[4096];
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        head.append(buf, size_t(n));
    }
    std::string target;
    if (head.starts_with("GET ")) {
        // "GET /a?x=1 HTTP/1.1" has its second space at 10, so the target is the 6 characters
        // "/a?x=1" and the path below is "/a".
        size_t end = head.find(' ', 4);
        if (end != std::string::npos) target = head.substr(4, end - 4);
    }
    if (!target.empty()) {
        std::string path = target.substr(0, target.find('?'));
        Handler handler;
        {
            // The handler is copied under the lock but called after it is released: Exchange::wait
            // locks the same non-recursive mutex. The hit counts even when no route matches.
            std::lock_guard lock(mutex_);
            ++hits_[path];
            auto it = routes_.find(path);
            if (it != routes_.end()) handler = it->second;
        }
        Exchange ex(*this, fd, target);
        if (handler)
            handler(ex);
        else
            ex.send(response(404, "no route"));
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

} // namespace support
