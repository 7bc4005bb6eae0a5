/*
 * Parses the command line and runs the game headless for a set number of frames. run() prepares
 * log, script, settings, key store and screen in that order, loads the first scene, then loops:
 * the player feeds the input due at the frame's start, the runtime steps, and the player looks for
 * an awaited scene. Time is counted as frames times 1/fps, so event times do not depend on the
 * machine's speed. Failures in preparation return at once; after the loop the capture, the player
 * and the log decide the exit status.
 */
#include "Runner.h"

#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "InputScript.h"
#include "game/Registry.h"
#include "platform/core/Limits.h"
#include "platform/core/Parse.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/device/DesktopOpener.h"
#include "platform/device/Device.h"
#include "platform/net/CurlTransport.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneLoader.h"
#include "platform/screen/ScreenService.h"
#include "platform/store/KeyStore.h"

namespace runner {

namespace {

// Frames run as fast as they can, downloads on the wall clock: a frame that leaves a download in
// flight waits a moment, so that a fetch ends within a few frames of game time, as on a device.
void letDownloadsMove() {
    auto* curl = dynamic_cast<rt::CurlTransport*>(&rt::webTransport());
    if (curl && curl->running() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// The whole text as a finite number.
bool toNumber(const std::string& s, double& out) {
    auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return res.ec == std::errc() && res.ptr == s.data() + s.size() && std::isfinite(out);
}

// The whole text as a whole number of digits within max.
bool toWhole(const std::string& s, uint64_t max, uint64_t& out) {
    auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && s[0] != '-' && res.ec == std::errc() && res.ptr == s.data() + s.size() && out <= max;
}

// A setting the run's clock or screen is built from: a number above lo and at most hi (whole
// when asked), or the run stops with a line naming the key.
bool settingInRange(rt::Settings& settings, const char* key, double def, double lo, double hi, bool whole,
                    double& out) {
    out = settings.getDouble(key, def);
    // NaN fails both comparisons and so is refused too.
    if (out > lo && out <= hi && (!whole || out == std::floor(out))) return true;
    rt::logLine(std::string("settings: \"") + key + "\" is " + rt::toText(out) + ", not " +
                (whole ? "a whole number" : "a number") + " above " + rt::toText(lo) + " and at most " +
                rt::toText(hi));
    return false;
}

// Plays the input script frame by frame, one section after another; drags move the pointer
// every frame of their span.
class ScriptPlayer {
public:
    // The script must have at least one section, as feed() indexes the current one unchecked. The
    // feed and the runtime are kept by reference and must outlive the player.
    ScriptPlayer(InputScript script, InputFeed& feed, rt::Runtime& runtime)
        : sections_(std::move(script.sections)), feed_(feed), runtime_(runtime) {}

    // Feeds everything due at time `now` (the start of the frame about to run).
    void feed(double now) {
        if (watching_) return;
        const std::vector<ScriptEvent>& events = sections_[current_].events;
        // Script times count from start_. The 1e-9 absorbs rounding: a frame time computed as a
        // count times 1/60 may fall a hair below the written time, which would push the event to
        // the next frame.
        while (next_ < events.size() && start_ + events[next_].time <= now + 1e-9)
            apply(events[next_++], now);
        if (drag_) {
            const ScriptEvent& d = *drag_;
            // A drag begun at 1.0 and lasting 0.5 s is halfway at run time 1.25: (1.25 - 1.0) /
            // 0.5 = 0.5. A zero duration counts as finished, which avoids the division and gives
            // press, move and release in one call.
            double t = d.duration > 0 ? (now - d.time) / d.duration : 1;
            if (t >= 1) {
                pointer_ = where(d.to);
                feed_.pointerMove(pointer_);
                feed_.pointerUp(pointer_);
                drag_.reset();
            } else {
                // Both ends are resolved again each frame, so a drag follows objects that move
                // meanwhile.
                rt::Vec2 a = where(d.from), b = where(d.to);
                float k = static_cast<float>(t);
                pointer_ = {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k};
                feed_.pointerMove(pointer_);
            }
        }
        // A drag still running holds back the watch, so its release comes before the next section
        // can start.
        if (next_ == events.size() && !drag_ && current_ + 1 < sections_.size()) {
            // Openings count from here, the frame about to run included.
            watching_ = true;
            openedAtWatch_ = runtime_.scenesOpened();
            watchStartNs_ = runtime_.clock().gameNs();
        }
    }

    // After each frame; `next` is the start of the frame to come. False once a wait has passed
    // its limit (logged).
    bool afterFrame(double next) {
        if (!watching_) return true;
        const ScriptSection& awaited = sections_[current_ + 1];
        // The counter must have moved as well as the name matching: the awaited scene being
        // already active is not an opening.
        if (runtime_.scenesOpened() != openedAtWatch_ && runtime_.activeSceneName() == awaited.awaitScene) {
            watching_ = false;
            ++current_;
            next_ = 0;
            // If next is 2.0 here, an event written at 0.5 in the new section is due at run time
            // 2.5.
            start_ = next;
            return true;
        }
        // Drops openings of other scenes, so a later frame is judged on new openings alone.
        openedAtWatch_ = runtime_.scenesOpened();
        // Checked after the opening test, so a scene that opens in the very frame that passes the
        // limit still counts.
        if (awaited.limit >= 0 &&
            rt::nsToSeconds(runtime_.clock().gameNs() - watchStartNs_) > awaited.limit) {
            reportMissed();
            return false;
        }
        return true;
    }

    // At the end of the run: false (logged) when a section was still to start.
    bool finish() {
        // Events left unplayed in the last section are no failure; still being in an earlier
        // section is, even when the wait had not begun.
        if (current_ + 1 == sections_.size()) return true;
        reportMissed();
        return false;
    }

private:
    void reportMissed() const {
        const ScriptSection& s = sections_[current_ + 1];
        rt::logLine("input: " + (s.file.empty() ? "" : s.file + ": ") + "line " + std::to_string(s.line) +
                    ": scene \"" + s.awaitScene + "\" did not open");
    }

    // An object that cannot be found leaves the pointer where it was, so the event still happens
    // there instead of being dropped.
    rt::Vec2 where(const ScriptPoint& p) {
        if (!p.set) return pointer_;
        if (p.object.empty()) return {p.x, p.y};
        if (auto s = feed_.screenPointOf(p.object)) return *s;
        rt::logLine("input: no active object \"" + rt::clipped(p.object) + "\"");
        return pointer_;
    }

    void apply(const ScriptEvent& e, double now) {
        using K = ScriptEvent::Kind;
        // Back and click return before pointer_ changes, so a later release without a point uses
        // the place from before them.
        if (e.kind == K::Back) return feed_.backKey();
        if (e.kind == K::Click) {
            if (!feed_.clickUi(e.from.object))
                rt::logLine("input: cannot click \"" + rt::clipped(e.from.object) + "\"");
            return;
        }
        pointer_ = where(e.from);
        if (e.kind == K::Move) return feed_.pointerMove(pointer_);
        if (e.kind == K::Release) return feed_.pointerUp(pointer_);
        feed_.pointerDown(pointer_);
        if (e.kind == K::Drag) {
            drag_ = e;
            // Replaces the section's own time with the run time of the actual press, the scale on
            // which feed() measures progress. At 60 fps a drag written for 1.01 in the first
            // section starts at frame 61, about 1.0167, and still begins at progress 0.
            drag_->time = now;
        }
    }

    std::vector<ScriptSection> sections_;
    size_t current_ = 0;
    size_t next_ = 0;
    double start_ = 0; // run time at which the current section's times begin
    bool watching_ = false;
    // The scene counter as last looked at; refreshed after each frame of a wait.
    uint64_t openedAtWatch_ = 0;
    int64_t watchStartNs_ = 0;
    InputFeed& feed_;
    rt::Runtime& runtime_;
    std::optional<ScriptEvent> drag_;
    // The last place used, and the fallback for points that are left out or cannot be resolved.
    rt::Vec2 pointer_;
};

// --log-links: links that pass the device's filter are logged, not opened.
class LinkLogger : public rt::LinkOpener {
public:
    bool open(const std::string& url) override {
        rt::logLine("link: " + url);
        return true;
    }
};

// "KEY=VALUE" of --set-int and --set-string.
bool readPreset(const std::string& option, const std::string& arg, KeyPreset& p, std::string& error) {
    // Only the first = splits, so KEY=a=b gives the text a=b. An empty key is refused, while
    // --set-string accepts an empty text.
    size_t eq = arg.find('=');
    bool isInt = option == "--set-int";
    if (eq == std::string::npos || eq == 0) {
        error = option + " takes " + (isInt ? "KEY=N" : "KEY=TEXT") + ", not \"" + arg + "\"";
        return false;
    }
    p.key = arg.substr(0, eq);
    p.text = arg.substr(eq + 1);
    p.isInt = isInt;
    if (!isInt) return true;
    auto n = rt::tryParseInt32(p.text);
    if (!n) {
        error = option + " " + p.key + ": \"" + p.text + "\" is not an integer";
        return false;
    }
    p.intValue = *n;
    return true;
}

} // namespace

std::string usage() {
    return "usage: runner [--scenes DIR] [--settings FILE] [--open SCENE] [--frames N | --seconds S]\n"
           "              [--fps F] [--input FILE] [--store FILE] [--seed N] [--capture FILE.png]\n"
           "              [--set-int KEY=N]... [--set-string KEY=TEXT]... [--log-links] [--strict] [--help]\n"
           "exit status: 0; 2 load error or bad settings; 3 bad input line; 4 capture not written;\n"
           "             5 a scene the input script waited for did not open; 6 a fault with --strict;\n"
           "             7 the --store file cannot be opened; 64 bad option\n";
}

// Goes left to right and stops at the first bad option. --help returns at once, so options after
// it are not checked. A repeated option overrides the earlier one, except presets, which add up.
std::optional<Options> parseArgs(int argc, const char* const* argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            // Advances the loop's own index, so the value is not read as an option; it is taken
            // even when it begins with dashes.
            out = argv[++i];
            return true;
        };
        std::string v;
        double d = 0;
        uint64_t n = 0;
        if (a == "--help" || a == "-h") {
            o.help = true;
            return o;
        } else if (a == "--log-links") {
            o.openLinks = false;
        } else if (a == "--strict") {
            o.strict = true;
        } else if (a == "--set-int" || a == "--set-string") {
            KeyPreset p;
            if (!value(v) || !readPreset(a, v, p, error)) return std::nullopt;
            o.presets.push_back(std::move(p));
        } else if (a == "--scenes") {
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
        } else if (a == "--frames" || a == "--seed") {
            if (!value(v)) return std::nullopt;
            const uint64_t max = a == "--frames" ? INT_MAX : UINT64_MAX;
            if (!toWhole(v, max, n)) {
                error = a + " takes a whole number from 0 to " + std::to_string(max) + ", not \"" + v + "\"";
                return std::nullopt;
            }
            if (a == "--frames")
                o.frames = static_cast<int>(n);
            else
                o.seed = n;
        } else if (a == "--seconds" || a == "--fps") {
            if (!value(v)) return std::nullopt;
            const bool fps = a == "--fps";
            if (!toNumber(v, d) || d < 0 || (fps && (d <= 0 || d > kMaxFps))) {
                error = a +
                        (fps ? " takes a number above 0 and at most " + rt::toText(kMaxFps)
                             : std::string(" takes a number of 0 or more")) +
                        ", not \"" + v + "\"";
                return std::nullopt;
            }
            (fps ? o.fps : o.seconds) = d;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    // Waits for the whole command line, since --fps may come after --seconds. With --frames given,
    // the seconds are not used.
    if (o.seconds >= 0 && o.frames < 0 && !(std::lround(o.seconds * o.fps) <= INT_MAX)) {
        error = "--seconds " + rt::toText(o.seconds) + " at " + rt::toText(o.fps) + " fps is more than " +
                std::to_string(INT_MAX) + " frames";
        return std::nullopt;
    }
    return o;
}

int run(const Options& options, std::ostream& out, InputFeed& feed, const RunObserver& observer) {
    rt::clearLog();
    rt::setLogEcho([&out](const std::string& line) { out << line << '\n'; });
    // Detaches the echo on every return, since it refers to out. Declared before the runtime, it
    // is destroyed after it, so lines logged while the runtime shuts down are still echoed.
    struct EchoOff {
        ~EchoOff() { rt::setLogEcho(nullptr); }
    } echoOff;

    InputScript script;
    // Without --input the player still needs one section, here empty.
    script.sections.emplace_back();
    if (!options.input.empty()) {
        std::string error;
        auto parsed = loadInputScript(options.input, error);
        if (!parsed) {
            out << "input: " << error << '\n';
            return kBadInput;
        }
        script = std::move(*parsed);
    }

    rt::Runtime runtime;
    game::registerGameClasses();
    rt::Device& device = runtime.service<rt::Device>();
    if (options.openLinks)
        device.setLinkOpener(std::make_unique<rt::DesktopOpener>());
    else
        device.setLinkOpener(std::make_unique<LinkLogger>());
    auto& settings = rt::Settings::current();
    settings.clear();
    std::string settingsFile = options.settings;
    // A missing default file is fine, but one named with --settings must load.
    if (settingsFile.empty() && std::filesystem::exists(options.scenes + "/settings.json"))
        settingsFile = options.scenes + "/settings.json";
    if (!settingsFile.empty() && !settings.loadFile(settingsFile)) return kLoadError;
    rt::seedRandom(options.seed);
    runtime.setKeyStore(options.store.empty() ? rt::KeyStore::inMemory() : rt::KeyStore::open(options.store));
    // A store that was asked for and is not there would lose every write in silence.
    if (!options.store.empty() && !runtime.keyStore().durable()) {
        rt::logLine("runner: the key store \"" + options.store + "\" cannot be opened; stopping");
        return kStoreFailed;
    }
    // Written before any scene is loaded, so scene code starts with these values in the store.
    for (const KeyPreset& p : options.presets) {
        if (p.isInt)
            runtime.keyStore().writeInt(p.key, p.intValue);
        else
            runtime.keyStore().writeString(p.key, p.text);
    }
    auto& screen = runtime.service<rt::ScreenService>();
    const double maxSide = rt::ScreenService::kMaxScreenSide;
    double fixedDt = 0, width = 0, height = 0;
    // Screen sizes default to the present ones and must be whole, so the casts to int below lose
    // nothing. The checks stop at the first bad key.
    if (!settingInRange(settings, "fixedDeltaTime", 0.02, 0, 1, false, fixedDt) ||
        !settingInRange(settings, "screenWidth", screen.width(), 0, maxSide, true, width) ||
        !settingInRange(settings, "screenHeight", screen.height(), 0, maxSide, true, height))
        return kLoadError;
    runtime.clock().setFixedDeltaTime(static_cast<float>(fixedDt));
    screen.setSize(static_cast<int>(width), static_cast<int>(height));
    if (!runtime.loader().addFolder(options.scenes)) return kLoadError;

    std::string first = options.open.empty() ? settings.getString("firstScene", "menu") : options.open;
    if (!runtime.loadSceneNow(first)) return kLoadError;

    const double dt = 1.0 / options.fps;
    // --frames wins over --seconds, and 300 applies when neither is given. 2.5 seconds at 60 fps
    // gives 150 frames; 0 runs none.
    int frames = options.frames >= 0    ? options.frames
                 : options.seconds >= 0 ? static_cast<int>(std::lround(options.seconds * options.fps))
                                        : 300;
    ScriptPlayer player(std::move(script), feed, runtime);
    bool awaited = true;
    int done = 0;
    while (done < frames) {
        // Fed before the step, so the input is queued for the frame it is due in. Multiplying
        // instead of adding dt up keeps rounding errors from growing over a long run.
        player.feed(done * dt);
        runtime.step(dt);
        letDownloadsMove();
        ++done;
        if (observer) observer(runtime, done, false);
        if (!player.afterFrame(done * dt)) {
            awaited = false;
            break;
        }
        if (device.quitRequested()) break;
    }
    if (observer) observer(runtime, done, true);
    // Skipped after a timeout, which has already been logged.
    if (awaited) awaited = player.finish();
    // Tried even after a missed scene; a failed write decides the status ahead of the results
    // below.
    if (!options.capture.empty() && !runtime.service<rt::ScreenService>().savePng(options.capture))
        return kCaptureFailed;
    int loadErrors = 0, faults = 0;
    // rfind with position 0 matches only at the start of a line, so a message that merely contains
    // the words is not counted.
    for (const auto& line : rt::logLines()) {
        loadErrors += line.rfind("load error: ", 0) == 0;
        faults += line.rfind("fault: ", 0) == 0;
    }
    if (options.strict && faults > 0) out << "runner: " << faults << " fault line(s) during the run\n";
    // A missed scene outranks load errors, which outrank faults; faults change the status only
    // with --strict.
    if (!awaited) return kSceneNotOpened;
    if (loadErrors) return kLoadError;
    return options.strict && faults > 0 ? kFaulted : kOk;
}

// A refused command line never reaches run(), so no log echo or runtime is set up for it.
int runCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err, InputFeed& feed) {
    std::string error;
    auto options = parseArgs(argc, argv, error);
    if (!options) {
        err << error << '\n' << usage();
        return kBadOption;
    }
    if (options->help) {
        out << usage();
        return kOk;
    }
    return run(*options, out, feed);
}

} // namespace runner
