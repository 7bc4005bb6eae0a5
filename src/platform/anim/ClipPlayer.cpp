/*
 * Looks a clip up by name, starts the cursor on it and moves the cursor on from animate(). The
 * clip that play() starts next and the clip the cursor runs over are kept apart, so choosing
 * another one leaves the running clip alone. Names are checked before any state changes.
 */
#include "platform/anim/ClipPlayer.h"

#include "platform/core/World.h"
#include "platform/reflect/Schema.h"

namespace rt {

const AnimClip* ClipPlayer::find(const std::string& name) const {
    for (const AnimClip& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

bool ClipPlayer::knownOrLogged(const std::string& name) const {
    if (find(name)) return true;
    logLine("ClipPlayer on " + object().path() + ": no clip \"" + name + "\"");
    return false;
}

void ClipPlayer::play() {
    if (!object().activeInTree() || !knownOrLogged(clip_)) return;
    cursor_.start(World::current().frame());
    playing_ = clip_;
    ++plays_;
    ++playsByClip_[clip_];
}

void ClipPlayer::play(const std::string& clip) {
    if (!knownOrLogged(clip)) return;
    clip_ = clip;
    play();
}

void ClipPlayer::setCurrentClip(const std::string& clip) {
    if (knownOrLogged(clip)) clip_ = clip;
}

void ClipPlayer::stop() {
    // The cursor keeps its position, so time() still reads where the clip stopped.
    cursor_.stop();
}

float ClipPlayer::time() const {
    return static_cast<float>(nsToSeconds(cursor_.timeNs()));
}

int ClipPlayer::playCount(const std::string& clip) const {
    auto it = playsByClip_.find(clip);
    return it == playsByClip_.end() ? 0 : it->second;
}

void ClipPlayer::animate(const FrameTime& time) {
    if (!enabled()) return;
    if (playOnStart_ && !autoPlayed_) {
        // Set before play(), so an unknown clip is logged once per activation and not in every
        // frame. leftActiveTree() clears it, and the next activation plays again.
        autoPlayed_ = true;
        play();
    }
    const AnimClip* clip = find(playing_);
    if (!clip) return;
    cursor_.advance(*clip, time, [this](const AnimEvent& e) { sendAnimEvent(object(), e); });
}

void ClipPlayer::leftActiveTree() {
    cursor_.stop();
    autoPlayed_ = false;
}

void ClipPlayer::describe(Schema& s) {
    s.field("clips", &ClipPlayer::clips_)
        .field("clip", &ClipPlayer::clip_)
        .field("playOnStart", &ClipPlayer::playOnStart_);
}

} // namespace rt
