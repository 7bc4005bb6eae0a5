#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (an ephemeral port) for tests of the real transport.
// One request per connection, each on its own thread; a handler writes the raw response, so a
// test can send anything: a status, a body cut short, nothing for a while.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace support {

class LoopbackServer {
public:
    class Exchange {
    public:
        const std::string& path() const { return path_; } // the request target, query included
        // Writes raw bytes; false once the client has gone.
        bool send(std::string_view bytes);
        // Sleeps up to d; false when the server is stopping (the handler should then return).
        bool wait(std::chrono::milliseconds d);

    private:
        friend class LoopbackServer;
        Exchange(LoopbackServer& server, int fd, std::string path)
            : server_(server), fd_(fd), path_(std::move(path)) {}
        LoopbackServer& server_;
        int fd_;
        std::string path_;
    };
    using Handler = std::function<void(Exchange&)>;

    LoopbackServer(); // throws std::runtime_error if it cannot listen
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Routes by path (without the query); an unknown path gets a 404.
    void on(const std::string& path, Handler handler);
    // A fixed response.
    void serve(const std::string& path, int status, std::string body, std::string headers = "");

    int port() const { return port_; }
    std::string url(std::string_view path) const;
    // Requests received for a path so far.
    int hits(const std::string& path) const;

    // "HTTP/1.1 <status> ...", Content-Length, Connection: close, extra header lines, then body.
    static std::string response(int status, std::string_view body, std::string_view headers = "");

private:
    void acceptLoop();
    void handle(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::string, Handler> routes_;
    std::map<std::string, int> hits_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

} // namespace support
