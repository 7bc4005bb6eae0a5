/*
 * Works out what is sounding from stored times instead of playing anything: the main clip has a
 * start time and each one-shot an end time, all compared with now(). Pausing freezes now(), and
 * resuming shifts the stored times by the length of the pause. animate() only drops what has
 * ended, so the queries are right between frames too.
 */
#include "platform/audio/SoundSource.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/reflect/Schema.h"

namespace rt {

namespace {
int64_t lengthNs(const SoundClip& clip) {
    return secondsToNs(clip.length);
}
} // namespace

int64_t SoundSource::now() const {
    // While paused the source's clock stands still.
    return paused_ ? pausedAtNs_ : World::current().clock().realNs();
}

bool SoundSource::canPlay() const {
    return enabled() && object().activeInTree() && !object().dying();
}

void SoundSource::note(std::string call, const SoundClipPtr& clip, bool ignored) {
    if (clip) call += " " + clip->name;
    if (ignored) call += " (ignored)";
    calls_.push_back(std::move(call));
}

bool SoundSource::mainSounding(int64_t at) const {
    if (!mainPlaying_ || !clip_) return false;
    return loop_ || clip_->loop || at - mainStartNs_ < lengthNs(*clip_);
}

bool SoundSource::isPlaying() const {
    if (paused_) return false;
    int64_t at = now();
    if (mainSounding(at)) return true;
    return std::any_of(oneShotEndsNs_.begin(), oneShotEndsNs_.end(), [at](int64_t end) { return at < end; });
}

float SoundSource::time() const {
    if (!mainPlaying_ || !clip_) return 0;
    int64_t t = now() - mainStartNs_;
    int64_t length = lengthNs(*clip_);
    // A looping 1.5 s clip started 4 s ago reads 1 s. The length test keeps a clip of 0 s from
    // dividing by zero.
    if ((loop_ || clip_->loop) && length > 0) t %= length;
    return static_cast<float>(nsToSeconds(std::min(t, length)));
}

void SoundSource::setClip(SoundClipPtr clip) {
    // Clips are compared by pointer, so another clip object with the same name and length still
    // stops the main one.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    mainPlaying_ = false;
}

void SoundSource::resumeClock() {
    if (!paused_) return;
    int64_t shift = World::current().clock().realNs() - pausedAtNs_;
    paused_ = false;
    // Paused at 5 s and resumed at 8 s, a start of 4 s becomes 7 s, so the position is 1 s before
    // and after.
    mainStartNs_ += shift;
    for (int64_t& end : oneShotEndsNs_) end += shift;
}

void SoundSource::play() {
    if (!canPlay()) return note("play", clip_, true);
    note("play", clip_);
    // Must come before now() is read, or the start would be the frozen pause time. One-shots held
    // by the pause go on as well.
    resumeClock();
    mainPlaying_ = clip_ != nullptr;
    mainStartNs_ = now();
}

void SoundSource::playOneShot(const SoundClipPtr& clip) {
    if (!clip) {
        logLine("SoundSource on " + object().path() + ": playOneShot without a clip");
        return note("playOneShot", clip, true);
    }
    if (!canPlay()) return note("playOneShot", clip, true);
    note("playOneShot", clip);
    // While paused this counts from the frozen clock, and resumeClock() later shifts the end, so
    // the one-shot keeps its full length.
    oneShotEndsNs_.push_back(now() + lengthNs(*clip));
}

void SoundSource::stop() {
    note("stop", nullptr);
    halt();
}

void SoundSource::halt() {
    mainPlaying_ = false;
    paused_ = false;
    oneShotEndsNs_.clear();
}

void SoundSource::pause() {
    note("pause", nullptr);
    // A second pause keeps the first pause time.
    if (paused_) return;
    // Read before the flag is set, because now() returns pausedAtNs_ itself once paused.
    pausedAtNs_ = now();
    paused_ = true;
}

void SoundSource::unpause() {
    note("unpause", nullptr);
    resumeClock();
}

float SoundSource::volume() const {
    // Clamped here too, since describe() binds the field directly and loaded data does not pass
    // through setVolume().
    return clamp01(volume_);
}

void SoundSource::setVolume(float v) {
    volume_ = clamp01(v);
}

void SoundSource::animate(const FrameTime&) {
    // A disabled source keeps its automatic play until it is enabled; otherwise play() would be
    // ignored and the flag spent.
    if (playOnStart_ && !autoPlayed_ && enabled()) {
        autoPlayed_ = true;
        play();
    }
    // Forget what has played out.
    int64_t at = now();
    if (mainPlaying_ && !mainSounding(at)) mainPlaying_ = false;
    std::erase_if(oneShotEndsNs_, [at](int64_t end) { return end <= at; });
}

void SoundSource::leftActiveTree() {
    autoPlayed_ = false;
    halt();
}

void SoundSource::enabledChanged(bool on) {
    if (on)
        autoPlayed_ = false;
    else
        halt();
}

void SoundSource::describe(Schema& s) {
    s.field("clip", &SoundSource::clip_)
        .field("volume", &SoundSource::volume_)
        .field("mute", &SoundSource::mute_)
        .field("loop", &SoundSource::loop_)
        .field("playOnStart", &SoundSource::playOnStart_);
}

} // namespace rt
