#include "Runner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "InputScript.h"
#include "game/Registry.h"
#include "platform/core/Files.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/device/DesktopOpener.h"
#include "platform/device/Device.h"
#include "platform/draw/ScreenService.h"
#include "platform/scene/SceneLoader.h"
#include "platform/store/KeyStore.h"

namespace runner {

namespace {

bool toNumber(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}

// Plays the input script frame by frame; drags move the pointer every frame of their span.
class ScriptPlayer {
public:
    ScriptPlayer(std::vector<ScriptEvent> events, InputFeed& feed)
        : events_(std::move(events)), feed_(feed) {}

    // Feeds everything due at time `now` (the start of the frame about to run).
    void feed(double now) {
        while (next_ < events_.size() && events_[next_].time <= now + 1e-9) apply(events_[next_++], now);
        if (drag_) {
            const ScriptEvent& d = *drag_;
            double t = d.duration > 0 ? (now - d.time) / d.duration : 1;
            if (t >= 1) {
                pointer_ = where(d.to);
                feed_.pointerMove(pointer_);
                feed_.pointerUp(pointer_);
                drag_.reset();
            } else {
                rt::Vec2 a = where(d.from), b = where(d.to);
                float k = static_cast<float>(t);
                pointer_ = {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k};
                feed_.pointerMove(pointer_);
            }
        }
    }

private:
    rt::Vec2 where(const ScriptPoint& p) {
        if (!p.set) return pointer_;
        if (p.object.empty()) return {p.x, p.y};
        if (auto s = feed_.screenPointOf(p.object)) return *s;
        rt::logLine("input: no active object \"" + p.object + "\"");
        return pointer_;
    }

    void apply(const ScriptEvent& e, double now) {
        using K = ScriptEvent::Kind;
        if (e.kind == K::Back) return feed_.backKey();
        if (e.kind == K::Click) {
            if (!feed_.clickUi(e.from.object)) rt::logLine("input: cannot click \"" + e.from.object + "\"");
            return;
        }
        pointer_ = where(e.from);
        if (e.kind == K::Move) return feed_.pointerMove(pointer_);
        if (e.kind == K::Release) return feed_.pointerUp(pointer_);
        feed_.pointerDown(pointer_);
        if (e.kind == K::Drag) {
            drag_ = e;
            drag_->time = now;
        }
    }

    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
    InputFeed& feed_;
    std::optional<ScriptEvent> drag_;
    rt::Vec2 pointer_;
};

} // namespace

std::string usage() {
    return "usage: runner [--scenes DIR] [--settings FILE] [--open SCENE] [--frames N | --seconds S]\n"
           "              [--fps F] [--input FILE] [--store FILE] [--seed N] [--capture FILE.png]\n";
}

std::optional<Options> parseArgs(int argc, const char* const* argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        double d = 0;
        if (a == "--scenes") {
            if (!value(o.scenes)) return std::nullopt;
        } else if (a == "--settings") {
            if (!value(o.settings)) return std::nullopt;
        } else if (a == "--open") {
            if (!value(o.open)) return std::nullopt;
        } else if (a == "--input") {
            if (!value(o.input)) return std::nullopt;
        } else if (a == "--store") {
            if (!value(o.store)) return std::nullopt;
        } else if (a == "--capture") {
            if (!value(o.capture)) return std::nullopt;
        } else if (a == "--frames" || a == "--seconds" || a == "--fps" || a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!toNumber(v, d) || d < 0 || (a == "--fps" && d <= 0)) {
                error = a + " takes a positive number, not \"" + v + "\"";
                return std::nullopt;
            }
            if (a == "--frames")
                o.frames = static_cast<int>(d);
            else if (a == "--seconds")
                o.seconds = d;
            else if (a == "--fps")
                o.fps = d;
            else
                o.seed = static_cast<uint64_t>(d);
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

int run(const Options& options, std::ostream& out, InputFeed& feed) {
    rt::clearLog();
    rt::setLogEcho([&out](const std::string& line) { out << line << '\n'; });
    struct EchoOff {
        ~EchoOff() { rt::setLogEcho(nullptr); }
    } echoOff;

    std::vector<ScriptEvent> events;
    if (!options.input.empty()) {
        std::string error;
        auto text = rt::readFile(options.input);
        if (!text) {
            out << "input: cannot read " << options.input << '\n';
            return 3;
        }
        auto parsed = parseInputScript(*text, error);
        if (!parsed) {
            out << "input: " << options.input << ": " << error << '\n';
            return 3;
        }
        events = std::move(*parsed);
    }

    rt::Runtime runtime;
    game::registerGameClasses();
    rt::Device& device = runtime.service<rt::Device>();
    if (options.openLinks) device.setLinkOpener(std::make_unique<rt::DesktopOpener>());
    auto& settings = rt::Settings::current();
    settings.clear();
    std::string settingsFile = options.settings;
    if (settingsFile.empty() && std::filesystem::exists(options.scenes + "/settings.json"))
        settingsFile = options.scenes + "/settings.json";
    if (!settingsFile.empty() && !settings.loadFile(settingsFile)) return 2;
    rt::seedRandom(options.seed);
    runtime.setKeyStore(options.store.empty() ? rt::KeyStore::inMemory() : rt::KeyStore::open(options.store));
    runtime.clock().setFixedDeltaTime(settings.getFloat("fixedDeltaTime", 0.02f));
    auto& screen = runtime.service<rt::ScreenService>();
    screen.setSize(settings.getInt("screenWidth", screen.width()),
                   settings.getInt("screenHeight", screen.height()));
    if (!runtime.loader().addFolder(options.scenes)) return 2;

    std::string first = options.open.empty() ? settings.getString("firstScene", "menu") : options.open;
    if (!runtime.loadSceneNow(first)) return 2;

    const double dt = 1.0 / options.fps;
    int frames = options.frames >= 0    ? options.frames
                 : options.seconds >= 0 ? static_cast<int>(std::lround(options.seconds * options.fps))
                                        : 300;
    ScriptPlayer player(std::move(events), feed);
    for (int i = 0; i < frames; ++i) {
        player.feed(i * dt);
        runtime.step(dt);
        if (device.quitRequested()) break;
    }
    if (!options.capture.empty() && !runtime.service<rt::ScreenService>().savePng(options.capture)) return 4;
    int loadErrors = 0;
    for (const auto& line : rt::logLines()) loadErrors += line.rfind("load error: ", 0) == 0;
    return loadErrors ? 2 : 0;
}

} // namespace runner
