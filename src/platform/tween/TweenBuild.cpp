/*
 * Turns a request into a Tween that is ready to be started. buildTween reads the common keys
 * through a Reader, then the keys of the tween's kind. A bad value costs a log line and falls back
 * to a default; only an empty path makes the whole request fail. Except for numbers and paths, the
 * start is not known here and is filled in later by captureStart or jumpToStart.
 */
#include "platform/tween/TweenBuild.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace rt {

namespace {

// clang-format off
constexpr std::array<std::string_view, 26> kKnownKeys = {
    "time", "delay", "easetype", "looptype", "islocal", "realtime", "position", "scale", "rotation",
    "amount", "x", "y", "z", "from", "to", "path", "speed", "onstart", "onstarttarget", "onstartparams",
    "onupdate", "onupdatetarget", "onupdateparams", "oncomplete", "oncompletetarget", "oncompleteparams"};
// clang-format on

// The longest tween we keep time for; longer ones are cut to it rather than overflow.
constexpr double kMaxSeconds = 1e9;

// Typed access to the request's keys, with each complaint logged under the same prefix naming the
// operation and object. It keeps a reference to the arguments, so they must outlive it.
class Reader {
public:
    // Checks the keys once, up front. The plain comparison works because TweenArgs stores keys in
    // lower case, so a new key must be added to kKnownKeys in lower case too.
    Reader(TweenOp op, SceneObject& target, const TweenArgs& args) : args_(args) {
        where_ = std::string(opName(op)) + " on " + target.path() + ": ";
        for (const TweenArgs::Entry& e : args.entries())
            if (std::find(kKnownKeys.begin(), kKnownKeys.end(), e.key) == kKnownKeys.end())
                log("unknown key \"" + e.key + "\" ignored");
    }

    void log(const std::string& what) const { logLine(where_ + what); }

    // Null means absent or of another type; only the second is logged, so callers can treat both
    // as not given.
    template <class T> const T* get(std::string_view key) const {
        const TweenValue* v = args_.find(key);
        if (!v) return nullptr;
        if (const T* t = v->as<T>()) return t;
        mismatch(key, *v);
        return nullptr;
    }
    std::optional<float> number(std::string_view key) const {
        const TweenValue* v = args_.find(key);
        if (!v) return std::nullopt;
        if (auto n = v->number()) return n;
        mismatch(key, *v);
        return std::nullopt;
    }
    bool flag(std::string_view key, bool fallback) const {
        const bool* b = get<bool>(key);
        return b ? *b : fallback;
    }
    // Seconds as nanoseconds; negative or not a number reads as 0.
    int64_t seconds(std::string_view key, float fallback) const {
        return toNs(number(key).value_or(fallback), key);
    }
    int64_t toNs(float s, std::string_view key) const {
        // Written as a negated test so that NaN, which fails every comparison, is caught along
        // with negatives.
        if (!(s >= 0)) {
            log(std::string(key) + " " + toText(s) + " is not a duration; using 0");
            return 0;
        }
        // Infinity is cut as well. The limit is 1e18 ns, which fits in an int64_t, whose largest
        // value is about 9.2e18.
        return secondsToNs(std::min<double>(s, kMaxSeconds));
    }
    EaseCurve ease() const {
        // A missing ease gives outExpo, but a number outside the enum gives linear.
        return numbered("easetype", "ease", EaseCurve::outExpo, kEaseCurveCount, EaseCurve::linear, "linear");
    }
    LoopMode loop() const {
        return numbered("looptype", "loop type", LoopMode::none, kLoopModeCount, LoopMode::none, "none");
    }
    // The vector key, or the single axes "x", "y", "z"; `scalar` lets a number stand for (s, s, s).
    void axes(std::string_view key, bool scalar, Vec3& value, uint8_t& mask) const {
        // Axes that are not given keep the caller's value and stay out of the mask, which is 0
        // when nothing usable was found.
        mask = 0;
        if (const TweenValue* v = args_.find(key)) {
            if (const Vec3* vec = v->as<Vec3>()) {
                value = *vec;
                mask = kAllAxes;
                return;
            }
            if (auto s = v->number(); s && scalar) {
                value = {*s, *s, *s};
                mask = kAllAxes;
                return;
            }
            // A value of the wrong type does not end the search: the single axes are still tried.
            mismatch(key, *v);
        }
        const char* names[] = {"x", "y", "z"};
        float* slots[] = {&value.x, &value.y, &value.z};
        for (int a = 0; a < 3; ++a)
            if (auto n = number(names[a])) {
                *slots[a] = *n;
                // Bit 0 is x, bit 1 is y and bit 2 is z, so giving x and z makes 1 | 4 = 5.
                mask |= static_cast<uint8_t>(1 << a);
            }
    }
    // Reads three keys built from the name, such as "onstart", "onstarttarget" and
    // "onstartparams". Without a target of its own the callback goes to the tweened object, and
    // without a method it stays empty, which means none.
    TweenCallback callback(const std::string& name, SceneObject& target) const {
        TweenCallback cb;
        if (const std::string* m = get<std::string>(name)) cb.method = *m;
        cb.target = Ref<SceneObject>(target);
        if (const Ref<SceneObject>* t = get<Ref<SceneObject>>(name + "target")) cb.target = *t;
        if (const TweenValue* p = args_.find(name + "params"); p && !p->toCallArg(cb.param))
            mismatch(name + "params", *p);
        return cb;
    }

private:
    // Scene data gives eases and loop modes as numbers, code by name; an unknown number is logged.
    template <class E>
    E numbered(std::string_view key, const char* what, E absent, int count, E unknown,
               const char* unknownName) const {
        const TweenValue* v = args_.find(key);
        if (!v) return absent;
        int n = 0;
        if (const E* e = v->as<E>())
            n = static_cast<int>(*e);
        else if (const int* i = v->as<int>())
            n = *i;
        else {
            mismatch(key, *v);
            return absent;
        }
        // Enum values are checked like plain ints, since a cast can put any number in them.
        // Passing this test is also what keeps the cast below within the listed entries.
        if (n >= 0 && n < count) return static_cast<E>(n);
        log(std::string("unknown ") + what + " " + toText(n) + "; using " + unknownName);
        return unknown;
    }
    void mismatch(std::string_view key, const TweenValue& v) const {
        log("key \"" + std::string(key) + "\" cannot take " + v.kindName() + "; ignored");
    }
    const TweenArgs& args_;
    std::string where_;
};

// What a kind writes and how. The style is only a starting point: readPath changes a move to the
// path style.
struct KindInfo {
    TweenProperty property;
    TweenStyle style;
};
// In the order of TweenKind.
constexpr KindInfo kKinds[] = {
    {TweenProperty::position, TweenStyle::absolute}, {TweenProperty::scale, TweenStyle::absolute},
    {TweenProperty::rotation, TweenStyle::absolute}, {TweenProperty::none, TweenStyle::number},
    {TweenProperty::position, TweenStyle::shake},    {TweenProperty::scale, TweenStyle::shake},
    {TweenProperty::rotation, TweenStyle::shake},    {TweenProperty::position, TweenStyle::punch},
    {TweenProperty::scale, TweenStyle::punch},       {TweenProperty::rotation, TweenStyle::punch},
};

// Straight segments through the points; false (logged) when the path cannot run.
bool readPath(const Reader& r, const std::vector<Vec3>& points, Tween& t) {
    if (points.empty()) {
        r.log("empty path; ignored");
        return false;
    }
    // The extras must already be allocated by buildTween.
    TweenExtras& x = *t.extras;
    x.path = points;
    // Starts with 0 for the first point, so both vectors have the same size: points (0,0,0),
    // (3,0,0), (3,4,0) give 0, 3, 7.
    x.pathLengths.assign(1, 0.f);
    for (size_t i = 1; i < points.size(); ++i)
        x.pathLengths.push_back(x.pathLengths.back() + distance(points[i - 1], points[i]));
    t.style = TweenStyle::path;
    t.axes = kAllAxes;
    // Overrides the request's "islocal", because applyProgress places path points with
    // setPosition.
    t.local = false;
    if (auto speed = r.number("speed")) {
        // A usable speed replaces the time already read: length 7 at speed 2 lasts 3.5 seconds.
        if (*speed > 0 && std::isfinite(*speed))
            t.durationNs = r.toNs(x.pathLengths.back() / *speed, "time");
        else
            r.log("speed " + toText(*speed) + " is not positive; using the time");
    }
    return true;
}

} // namespace

std::optional<Tween> buildTween(TweenOp op, SceneObject& target, const TweenArgs& args) {
    Reader r(op, target, args);
    Tween t;
    t.target = Ref<SceneObject>(target);
    t.owner = &target;
    // The kind comes first, as it indexes the table for style and property.
    t.kind = kindOf(op);
    t.style = kKinds[static_cast<int>(t.kind)].style;
    t.property = kKinds[static_cast<int>(t.kind)].property;
    t.requestFrame = World::current().clock().frame();
    t.durationNs = r.seconds("time", 1.f);
    t.delayNs = r.seconds("delay", 0.f);
    t.ease = r.ease();
    t.loop = r.loop();
    // Scale is never marked local, whatever the request says.
    t.local = t.property != TweenProperty::scale && r.flag("islocal", false);
    t.realTime = r.flag("realtime", false);
    t.extras = std::make_unique<TweenExtras>();
    TweenExtras& x = *t.extras;
    x.op = op;
    // A copy, so the tween does not depend on the caller's arguments after this call.
    x.request = args;
    x.onStart = r.callback("onstart", target);
    x.onUpdate = r.callback("onupdate", target);
    x.onComplete = r.callback("oncomplete", target);
    t.hasUpdate = !x.onUpdate.method.empty();

    switch (t.kind) {
    case TweenKind::number:
        // Numbers travel in x alone, the component applyProgress and applyEnd return.
        t.from = {r.number("from").value_or(0.f), 0, 0};
        t.to = {r.number("to").value_or(0.f), 0, 0};
        t.span = t.to - t.from;
        t.presetFrom = true;
        break;
    case TweenKind::move:
        // Only a plain move looks at "path", and there it wins over "position".
        if (const std::vector<Vec3>* points =
                op == TweenOp::move ? r.get<std::vector<Vec3>>("path") : nullptr)
            return readPath(r, *points, t) ? std::optional<Tween>(std::move(t)) : std::nullopt;
        // t.to takes the given value for from-kinds too; jumpToStart later makes it the start.
        r.axes("position", false, t.to, t.axes);
        break;
    case TweenKind::scale:
        // A single number scales evenly: 2 is read as (2, 2, 2).
        r.axes("scale", true, t.to, t.axes);
        break;
    case TweenKind::rotate:
        r.axes("rotation", false, t.to, t.axes);
        break;
    default: // shakes and punches
        // Here t.to holds the strength of the offset, not an end value.
        r.axes("amount", false, t.to, t.axes);
        break;
    }
    return t;
}

} // namespace rt
