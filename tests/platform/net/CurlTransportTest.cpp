/*
 * Runs a curl-backed transport against a loopback HTTP server and checks what each download ends
 * with: text, a decoded image or an error message. A test registers replies with the server,
 * starts fetches through get(), then polls in a loop by way of finish() or pollUntil(), because a
 * network fetch turns done inside poll() or when its transport is destroyed. The server's handlers
 * run while the test polls, so tests that depend on an order use a Gate or the server's hit
 * counts. A failed fetch is expected to carry an error and no partial text.
 */
#include "platform/net/CurlTransport.h"

#include "platform/codec/ImageCodec.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <condition_variable>
#include <cstdlib>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

using namespace rt;
using namespace std::chrono_literals;
using support::LoopbackServer;

namespace {

using Clock = std::chrono::steady_clock;

class CurlTransportTest : public ::testing::Test {
protected:
    // Runs before the test body, so the variables are gone before a transport is made there.
    // unsetenv works on the whole process, and nothing puts the values back afterwards.
    void SetUp() override {
        // Loopback requests must not go to a proxy that the environment may name.
        for (const char* v :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(v);
    }

    // Starts a fetch and returns the shared handle, which the test keeps to read the result, even
    // after the transport is gone.
    std::shared_ptr<WebFetch> get(CurlTransport& t, const std::string& path,
                                  WebFetch::Kind kind = WebFetch::Kind::Text) {
        // A string that starts with "/" is put on the server's address. Anything else goes to the
        // transport unchanged, which lets the scheme tests pass a file: URL or an empty string.
        auto f = std::make_shared<WebFetch>(path.starts_with("/") ? server.url(path) : path, kind);
        t.start(f);
        return f;
    }

    // Polls like the frame does, with short sleeps, until done or the limit; records the
    // longest single poll so that tests can check it never blocks.
    bool pollUntil(CurlTransport& t, const std::function<bool()>& done,
                   std::chrono::milliseconds limit = 5s) {
        auto end = Clock::now() + limit;
        // The condition is checked after each poll, so one that already holds still costs a poll.
        // The limit is checked only between rounds: a poll that blocks overruns it and shows up in
        // longestPoll.
        while (Clock::now() < end) {
            auto before = Clock::now();
            t.poll();
            longestPoll = std::max(longestPoll, Clock::now() - before);
            if (done()) return true;
            std::this_thread::sleep_for(2ms);
        }
        // Running out of time gives false and no test failure, so callers wrap the call in
        // ASSERT_TRUE and stop before they read a result that has not come.
        return false;
    }
    bool finish(CurlTransport& t, const std::shared_ptr<WebFetch>& f, std::chrono::milliseconds limit = 5s) {
        return pollUntil(
            t, [&] { return f->done(); }, limit);
    }

    // gtest builds a new fixture object for each test, so routes and hit counts do not carry over
    // from one test to the next.
    LoopbackServer server;
    // Starts at zero and only grows, over every pollUntil() call of one test.
    Clock::duration longestPoll{};
};

// Lets a test decide when a handler answers.
class Gate {
public:
    // The flag is set under the lock so that a waiter cannot find it false and then miss the
    // notification. A gate never closes again: a wait() that starts after open() succeeds at once.
    void open() {
        {
            std::lock_guard lock(m_);
            open_ = true;
        }
        cv_.notify_all();
    }
    // Waits for open(), at most the limit; also gives up when the server stops.
    bool wait(LoopbackServer::Exchange& ex, std::chrono::milliseconds limit = 5s) {
        auto end = Clock::now() + limit;
        // Waits in slices of 10 ms and not for the whole limit, because the condition variable
        // hears open() but not the server stopping. Between slices, with the lock released,
        // ex.wait(0ms) asks about that without delay.
        while (Clock::now() < end) {
            {
                std::unique_lock lock(m_);
                if (cv_.wait_for(lock, 10ms, [this] { return open_; })) return true;
            }
            if (!ex.wait(0ms)) return false;
        }
        return false;
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool open_ = false;
};

// One opaque red pixel at (1, 1) on a clear ground lets a test tell a right decode from a blank or
// flipped one. Both w and h must be at least 2, or that pixel lies outside the image.
std::string pngFile(int w, int h) {
    TextureImage img(w, h, PixelFormat::RGBA32);
    img.setPixel(1, 1, {1, 0, 0, 1});
    auto png = encodePng(img);
    return {png.begin(), png.end()};
}

// Noise does not compress: a PNG about as big as its pixels.
std::string noisyPngFile(int w, int h) {
    TextureImage img(w, h, PixelFormat::RGBA32);
    // The fixed start value gives the same file in every run.
    uint32_t x = 12345;
    for (uint8_t& b : img.pixels()) {
        x = x * 1664525u + 1013904223u;
        // The unsigned product wraps modulo 2^32. The top byte is used because the low bits of
        // such a sequence repeat after short periods, which would let the PNG compress.
        b = static_cast<uint8_t>(x >> 24);
    }
    auto png = encodePng(img);
    return {png.begin(), png.end()};
}

} // namespace

TEST_F(CurlTransportTest, FeedBody) {
    // The &amp; must come back just as it was sent: the transport hands over the raw body and
    // leaves entities to whoever parses it.
    const std::string feed = "<data><game><name>Hair &amp; Makeup</name></game></data>";
    server.serve("/feed.xml", 200, feed, "Content-Type: text/xml\r\n");
    CurlTransport t;
    // The query string goes with the request, yet the server finds the route, and counts the hit
    // checked below, by the path alone.
    auto f = get(t, "/feed.xml?v=2");
    EXPECT_FALSE(f->done());
    // Gives the server time to answer, so the next check would catch a transport that completes
    // fetches outside poll().
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(f->done()); // only poll() marks it done
    ASSERT_TRUE(finish(t, f));
    EXPECT_EQ(f->error(), "");
    EXPECT_EQ(f->text(), feed);
    EXPECT_FALSE(f->image());
    EXPECT_EQ(t.running(), 0u);
    EXPECT_EQ(server.hits("/feed.xml"), 1);
}

TEST_F(CurlTransportTest, PngIcon) {
    server.serve("/icon.png", 200, pngFile(16, 8), "Content-Type: image/png\r\n");
    CurlTransport t;
    auto f = get(t, "/icon.png", WebFetch::Kind::Image);
    ASSERT_TRUE(finish(t, f));
    EXPECT_EQ(f->error(), "");
    ASSERT_TRUE(f->image());
    EXPECT_EQ(f->image()->width(), 16);
    EXPECT_EQ(f->image()->height(), 8);
    EXPECT_EQ(f->image()->getPixel(1, 1), (Color{1, 0, 0, 1}));
    // A pixel nobody painted must come back fully clear, which shows that alpha survives the trip.
    EXPECT_EQ(f->image()->getPixel(0, 0), (Color{0, 0, 0, 0}));
    EXPECT_EQ(f->text(), "");
}

TEST_F(CurlTransportTest, ImageThatDoesNotDecodeIsAnError) {
    // The status is a good 200, so the error can only come from the decoding step.
    server.serve("/broken.png", 200, "<html>not an image</html>");
    CurlTransport t;
    auto f = get(t, "/broken.png", WebFetch::Kind::Image);
    ASSERT_TRUE(finish(t, f));
    EXPECT_NE(f->error().find("image did not decode"), std::string::npos) << f->error();
    EXPECT_FALSE(f->image());
}

TEST_F(CurlTransportTest, NotFoundNamesTheStatus) {
    server.serve("/gone", 404, "no such page");
    server.serve("/oops", 500, "");
    CurlTransport t;
    auto gone = get(t, "/gone");
    auto oops = get(t, "/oops");
    auto unrouted = get(t, "/never-served");
    // One transport carries all three fetches together. The last path has no route, and the server
    // itself answers 404 for it.
    ASSERT_TRUE(pollUntil(t, [&] { return gone->done() && oops->done() && unrouted->done(); }));
    EXPECT_EQ(gone->error(), "HTTP status 404");
    // The 404 reply has a body, but it must not reach text(), where a caller could take an error
    // page for content.
    EXPECT_EQ(gone->text(), "");
    EXPECT_EQ(oops->error(), "HTTP status 500");
    EXPECT_EQ(unrouted->error(), "HTTP status 404");
}

TEST_F(CurlTransportTest, SlowResponseHitsTheTimeout) {
    server.on("/slow", [](LoopbackServer::Exchange& ex) {
        if (ex.wait(5s)) ex.send(LoopbackServer::response(200, "late"));
    });
    // Headers come, then the body stalls: the total timeout covers that too.
    server.on("/stall", [](LoopbackServer::Exchange& ex) {
        // Promises 10 bytes and sends 3, then holds the connection open, so neither the length nor
        // a close can end the fetch.
        ex.send("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc");
        ex.wait(5s);
    });
    // The connect limit is the longer one, so the 300 ms total ends both fetches: /slow before any
    // header has come, /stall after 3 of its 10 bytes.
    CurlTransport t({.connectTimeout = 2000ms, .totalTimeout = 300ms});
    auto begin = Clock::now();
    auto slow = get(t, "/slow");
    auto stall = get(t, "/stall");
    ASSERT_TRUE(pollUntil(
        t, [&] { return slow->done() && stall->done(); }, 3s));
    auto took = Clock::now() - begin;
    EXPECT_TRUE(slow->error().starts_with("timed out")) << slow->error();
    EXPECT_TRUE(stall->error().starts_with("timed out")) << stall->error();
    EXPECT_EQ(slow->text(), "");
    // The 3 bytes that did arrive are dropped, so text() never holds part of a body.
    EXPECT_EQ(stall->text(), "");
    EXPECT_GE(took, 250ms); // curl rounds its clock a little
    EXPECT_LT(took, 4s);
    EXPECT_LT(longestPoll, 1s) << "poll() must not wait for the server";
}

TEST_F(CurlTransportTest, TruncatedBodyIsAnError) {
    server.on("/cut", [](LoopbackServer::Exchange& ex) {
        // With 40 of the promised 100 bytes sent, the Content-Length is what tells this cut body
        // from a complete one.
        ex.send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n" + std::string(40, 'x'));
    }); // then the connection closes
    CurlTransport t;
    auto f = get(t, "/cut");
    ASSERT_TRUE(finish(t, f));
    EXPECT_TRUE(f->error().starts_with("truncated body")) << f->error();
    EXPECT_EQ(f->text(), "");
}

TEST_F(CurlTransportTest, BodyLimits) {
    const size_t limit = WebFetch::kMaxTextBytes;
    // The limit is inclusive: a text of 1048576 bytes passes, and the next route, one byte longer,
    // fails.
    server.serve("/exact", 200, std::string(limit, 'a'));
    server.serve("/over", 200, std::string(limit + 1, 'b'));
    // No Content-Length: the body only shows its size as it comes.
    server.on("/over-unsized", [](LoopbackServer::Exchange& ex) {
        ex.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        ex.send(std::string(limit + 1, 'c'));
    });
    // An image may be bigger than text, up to its own limit.
    server.on("/huge.png", [](LoopbackServer::Exchange& ex) {
        // Only headers go out, announcing one byte more than 8388608. The fetch has to fail on the
        // announced size, since no body follows.
        ex.send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(WebFetch::kMaxImageBytes + 1) +
                "\r\n\r\n");
    });
    CurlTransport t;
    auto exact = get(t, "/exact");
    auto over = get(t, "/over");
    auto unsized = get(t, "/over-unsized");
    auto huge = get(t, "/huge.png", WebFetch::Kind::Image);
    // 700 * 700 pixels at 4 bytes each make 1960000 bytes of noise. The ASSERT below guards the
    // case: if the file shrank under the text limit, it would no longer show that images have a
    // limit of their own.
    auto bigPng = noisyPngFile(700, 700); // about 2 MB: over the text limit, under the image one
    ASSERT_GT(bigPng.size(), limit);
    server.serve("/big.png", 200, bigPng);
    auto big = get(t, "/big.png", WebFetch::Kind::Image);
    ASSERT_TRUE(pollUntil(
        t, [&] { return exact->done() && over->done() && unsized->done() && huge->done() && big->done(); }));
    EXPECT_EQ(exact->error(), "");
    EXPECT_EQ(exact->text().size(), limit);
    EXPECT_EQ(over->error(), "body over the limit of 1048576 bytes");
    EXPECT_EQ(over->text(), "");
    EXPECT_EQ(unsized->error(), "body over the limit of 1048576 bytes");
    EXPECT_EQ(huge->error(), "body over the limit of 8388608 bytes");
    EXPECT_EQ(big->error(), "");
    ASSERT_TRUE(big->image());
    EXPECT_EQ(big->image()->width(), 700);
}

TEST_F(CurlTransportTest, SeveralAtOnceFinishInAnyOrder) {
    Gate gates[3];
    const char* paths[3] = {"/one", "/two", "/three"};
    // Each handler holds a reference to its own gate but a copy of i, because it runs after the
    // loop has moved on.
    for (int i = 0; i < 3; ++i)
        server.on(paths[i], [&gate = gates[i], i](LoopbackServer::Exchange& ex) {
            if (gate.wait(ex)) ex.send(LoopbackServer::response(200, "body " + std::to_string(i)));
        });
    CurlTransport t;
    std::shared_ptr<WebFetch> f[3];
    for (int i = 0; i < 3; ++i) f[i] = get(t, paths[i]);
    // All three requests are in flight at the same time.
    ASSERT_TRUE(pollUntil(t, [&] {
        return server.hits("/one") == 1 && server.hits("/two") == 1 && server.hits("/three") == 1;
    }));
    // The hit counts prove that the requests reached the server. The transport must count the same
    // three as running, since no gate is open yet.
    EXPECT_EQ(t.running(), 3u);
    auto answer = [&](int i) {
        gates[i].open();
        // A failed ASSERT returns from this lambda only, which is why the lambda must return void;
        // the test then goes on with the next answer.
        ASSERT_TRUE(finish(t, f[i])) << i;
        EXPECT_EQ(f[i]->error(), "");
        EXPECT_EQ(f[i]->text(), "body " + std::to_string(i));
    };
    // Answered last first: each finishes while those started before it still wait.
    answer(2);
    EXPECT_FALSE(f[0]->done());
    EXPECT_FALSE(f[1]->done());
    answer(0);
    EXPECT_FALSE(f[1]->done());
    answer(1);
    EXPECT_EQ(t.running(), 0u);
}

TEST_F(CurlTransportTest, RedirectsAreFollowedAtMostThreeTimes) {
    server.serve("/target", 200, "arrived");
    // Builds a chain in which /r1 leads to /target and each later one to the one before. A fetch
    // of /r3 goes r3, r2, r1, target, which is 3 redirects and allowed; /r4 needs 4 and fails.
    for (int i = 1; i <= 4; ++i) {
        std::string next = i == 1 ? "/target" : "/r" + std::to_string(i - 1);
        server.serve("/r" + std::to_string(i), 302, "", "Location: " + server.url(next) + "\r\n");
    }
    // The first URL is plain http, so the scheme check has to apply to the target of a redirect
    // too.
    server.serve("/to-file", 302, "", "Location: file:///etc/passwd\r\n");
    CurlTransport t;
    auto three = get(t, "/r3");
    auto four = get(t, "/r4");
    auto toFile = get(t, "/to-file");
    ASSERT_TRUE(pollUntil(t, [&] { return three->done() && four->done() && toFile->done(); }));
    EXPECT_EQ(three->error(), "");
    EXPECT_EQ(three->text(), "arrived");
    EXPECT_TRUE(four->error().starts_with("too many redirects")) << four->error();
    EXPECT_TRUE(toFile->error().starts_with("scheme not allowed")) << toFile->error();
    EXPECT_EQ(toFile->text(), "");
}

TEST_F(CurlTransportTest, OtherSchemesFailAtOnce) {
    CurlTransport t;
    // No poll happens in this loop: the refusal comes from within start(). An upper-case FILE, an
    // address without a scheme and an empty string all end with the same message.
    for (std::string url : {"file:///etc/passwd", "FILE:///etc/passwd", "ftp://127.0.0.1/",
                            "gopher://127.0.0.1/", "dict://127.0.0.1/", "127.0.0.1/feed", ""}) {
        auto f = get(t, url);
        ASSERT_TRUE(f->done()) << url;
        EXPECT_EQ(f->error(), "scheme not allowed") << url;
        EXPECT_EQ(f->text(), "");
    }
    // A refused fetch must not stay in the running count.
    EXPECT_EQ(t.running(), 0u);
    // The scheme is not case-sensitive.
    server.serve("/upper", 200, "ok");
    // Put together by hand to get the scheme in capitals; get() passes it on unchanged because it
    // does not start with "/".
    auto upper = get(t, "HTTP://127.0.0.1:" + std::to_string(server.port()) + "/upper");
    ASSERT_TRUE(finish(t, upper));
    EXPECT_EQ(upper->text(), "ok");
}

TEST_F(CurlTransportTest, RefusedConnectionIsAnError) {
    // A bound socket that never listens: connecting to it is refused.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The zeroed struct leaves the port at 0, so the system picks a free one, and getsockname()
    // then tells which it was.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    CurlTransport t;
    auto f = get(t, "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/x");
    // The socket stays bound until the fetch is done, so no other process can take the port and
    // answer in the meantime.
    ASSERT_TRUE(finish(t, f));
    ::close(fd);
    EXPECT_FALSE(f->error().empty());
    EXPECT_EQ(f->text(), "");
}

TEST_F(CurlTransportTest, DestroyedTransportCancelsItsDownloads) {
    server.on("/slow", [](LoopbackServer::Exchange& ex) { ex.wait(5s); });
    std::shared_ptr<WebFetch> f;
    {
        CurlTransport t;
        f = get(t, "/slow");
        // Waits until the request has reached the server, so the transport is destroyed with a
        // download really under way.
        ASSERT_TRUE(pollUntil(t, [&] { return server.hits("/slow") == 1; }));
        EXPECT_FALSE(f->done());
    }
    // The test's shared pointer keeps the fetch alive past its transport. It must be marked done
    // by then, or code waiting for it would wait forever.
    ASSERT_TRUE(f->done());
    EXPECT_EQ(f->error(), "cancelled");
}

namespace {
std::string gzipped(const std::string& text) {
    z_stream z{};
    // 15 asks for the largest window, and the added 16 makes zlib write a gzip header and trailer
    // in place of its own.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so a single deflate() call with Z_FINISH can write
    // the whole stream and no loop is needed.
    std::string out(deflateBound(&z, text.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    // Without this cut the reply would carry the unused zero bytes after the gzip trailer.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}
} // namespace

TEST_F(CurlTransportTest, RepliesThatAreNotPlainHttpSayWhatTheyAre) {
    const std::string gzipHello = gzipped("hello");
    // 1048577 equal bytes shrink to less than 10000, so only the decoded size can go over the
    // limit, not the size on the wire.
    const std::string bomb = gzipped(std::string(WebFetch::kMaxTextBytes + 1, 'z'));
    ASSERT_LT(bomb.size(), 10000u);
    server.serve("/gzip", 200, gzipHello, "Content-Encoding: gzip\r\n");
    server.serve("/bomb", 200, bomb, "Content-Encoding: gzip\r\n");
    server.serve("/br", 200, "\x0b\x02\x80hello\x03", "Content-Encoding: br\r\n");
    // gzip alone is accepted, but a list that names another coding beside it is refused as a
    // whole.
    server.serve("/twice", 200, gzipHello, "Content-Encoding: gzip, compress\r\n");
    server.serve("/bad-gzip", 200, "not gzip at all", "Content-Encoding: gzip\r\n");
    server.on("/not-http",
              [](LoopbackServer::Exchange& ex) { ex.send("hello, this is no web server\r\n\r\n"); });
    server.on("/garbled", [](LoopbackServer::Exchange& ex) { ex.send("HTTP/1.1 abc\r\n\r\n"); });
    server.serve("/one-huge-header", 200, "x", "X-Big: " + std::string(200000, 'h') + "\r\n");
    // Many small headers must add up to the same error as one huge one: each line is 52 to 55
    // bytes, so 2000 of them come to more than 104000.
    std::string many;
    for (int i = 0; i < 2000; ++i)
        many += "X-Many-" + std::to_string(i) + ": " + std::string(40, 'm') + "\r\n";
    server.serve("/many-headers", 200, "x", many);
    struct Case {
        const char* path;
        const char* error; // empty: the text is "hello"
    } cases[] = {
        {"/gzip", ""},
        {"/bomb", "body over the limit of 1048576 bytes"},
        {"/br", "the reply's Content-Encoding \"br\" was not asked for"},
        {"/twice", "the reply's Content-Encoding \"gzip, compress\" was not asked for"},
        {"/bad-gzip", "the body did not decode by its Content-Encoding"},
        {"/not-http", "not an HTTP reply"},
        {"/garbled", "not an HTTP reply"},
        {"/one-huge-header", "reply headers too large"},
        {"/many-headers", "reply headers too large"},
    };
    CurlTransport t;
    // The fetches go one after another through the same transport, so each also shows that the
    // failure before it left the transport usable.
    for (const Case& c : cases) {
        auto f = get(t, c.path);
        ASSERT_TRUE(finish(t, f)) << c.path;
        if (*c.error == 0) {
            EXPECT_EQ(f->error(), "") << c.path;
            EXPECT_EQ(f->text(), "hello") << c.path;
        } else {
            // Compares the start only, since a message may go on after the listed part.
            EXPECT_TRUE(f->error().starts_with(c.error)) << c.path << ": " << f->error();
            EXPECT_EQ(f->text(), "") << c.path;
        }
    }
}
