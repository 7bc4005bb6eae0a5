#pragma once
// A sound player. Headless: it keeps what it plays and for how long, on real time (sound
// ignores the time scale), so isPlaying is exact within any frame. It plays only when enabled
// on an active object; disabling it or deactivating its object stops it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/Animated.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/ScenePart.h"

namespace rt {

class Schema;

class SoundSource : public ScenePart, public Animated {
public:
    const SoundClipPtr& clip() const { return clip_; }
    // Another clip stops the one playing; one-shots play on.
    void setClip(SoundClipPtr clip);

    // From the start, even while sounding or paused.
    void play();
    // Mixes the clip over whatever plays, leaving `clip` as it is.
    void playOneShot(const SoundClipPtr& clip);
    void stop();
    // Keeps the position; isPlaying reads false until unpause or play.
    void pause();
    void unpause();

    // From play or a one-shot until stop, pause, or the end of a clip that does not loop.
    bool isPlaying() const;
    bool isSounding() const { return isPlaying(); }
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const;

    // Muted sources play on, silently.
    bool mute() const { return mute_; }
    void setMute(bool on) { mute_ = on; }
    // Clamped to [0, 1].
    float volume() const;
    void setVolume(float v);
    // The source loops its clip even when the clip itself does not.
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }

    // Every call made on the source, in order: "play rub", "play rub (ignored)", "stop", ...
    // Stops by disabling or deactivation are not calls.
    const std::vector<std::string>& calls() const { return calls_; }

    AnimateStage animateStage() const override { return AnimateStage::Timers; }
    void animate(const FrameTime& time) override;
    void leftActiveTree() override;

    static void describe(Schema& s);

protected:
    void enabledChanged(bool on) override;

private:
    int64_t now() const;
    bool canPlay() const;
    bool mainSounding(int64_t at) const;
    void resumeClock();
    // Stops without a call of its own (disabled, deactivated).
    void halt();
    void note(std::string call, const SoundClipPtr& clip, bool ignored = false);

    SoundClipPtr clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnStart_ = false;
    bool autoPlayed_ = false;

    bool mainPlaying_ = false;
    bool paused_ = false;
    int64_t mainStartNs_ = 0;
    int64_t pausedAtNs_ = 0;
    std::vector<int64_t> oneShotEndsNs_;
    std::vector<std::string> calls_;
};

} // namespace rt
