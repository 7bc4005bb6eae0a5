#pragma once
// Plays named clips of scene data on game time, in phase 8, on an active object with the part
// enabled; their events call methods by name on the object's scripts. An unknown clip name is
// one log line and changes nothing.
#include <map>
#include <string>
#include <vector>

#include "platform/anim/AnimClip.h"
#include "platform/anim/Animated.h"
#include "platform/anim/ClipCursor.h"
#include "platform/core/ScenePart.h"

namespace rt {

class Schema;

class ClipPlayer : public ScenePart, public Animated {
public:
    // Plays the current clip from its start (again, when it is playing). Nothing on an
    // inactive object.
    void play();
    // Makes the named clip current, then plays it.
    void play(const std::string& clip);
    // The clip that play() plays next; one already playing plays on.
    void setCurrentClip(const std::string& clip);
    const std::string& currentClip() const { return clip_; }
    // The clip last started, playing or not.
    const std::string& playingClip() const { return playing_; }
    void stop();
    bool isPlaying() const { return cursor_.running(); }
    // Seconds into the current clip.
    float time() const;

    const std::vector<AnimClip>& clips() const { return clips_; }
    bool hasClip(const std::string& name) const { return find(name) != nullptr; }
    // Plays that started, in all and by clip.
    int playCount() const { return plays_; }
    int playCount(const std::string& clip) const;

    AnimateStage animateStage() const override { return AnimateStage::Clips; }
    void animate(const FrameTime& time) override;
    void leftActiveTree() override;

    static void describe(Schema& s);

private:
    const AnimClip* find(const std::string& name) const;
    bool knownOrLogged(const std::string& name) const;

    std::vector<AnimClip> clips_;
    std::string clip_;
    std::string playing_;
    bool playOnStart_ = false;
    bool autoPlayed_ = false;
    ClipCursor cursor_;
    int plays_ = 0;
    std::map<std::string, int> playsByClip_;
};

} // namespace rt
