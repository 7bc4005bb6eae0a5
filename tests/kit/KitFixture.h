#pragma once
// A scene fixture for kit steps: a scene with the sound hub ("SettingPanel" and the persistent
// "Audio" object) when asked, UI elements that take presses and drags through the real UI path,
// and a recorder that logs each completion it receives.
#include <functional>
#include <string>
#include <vector>

#include "platform/draw/SpriteAsset.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/BoundEvent.h"
#include "support/SceneFixture.h"

namespace game::test {

// Logs "recorded <n>" for each call; bound as a step's completion.
class KitRecorder : public rt::SceneScript {
public:
    // Also called with n, when set (tests that look at the moment of the call).
    static inline std::function<void(int)> onHit;

    void Hit(int n);
    static void describe(rt::Schema& s);
};

struct KitFixture {
    // With the hub, the scene opens with "SettingPanel" and "Audio"; sounds count 0.3 s later.
    explicit KitFixture(bool hub = true);

    rt::test::SceneFixture f;
    rt::SceneObject* recorder = nullptr;

    // A UI element at a world point: a 1 x 1 rectangle with a picture and a group.
    rt::test::ObjectBuilder ui(const std::string& name, rt::Vec3 pos, rt::SceneObject* parent = nullptr);
    rt::test::ObjectBuilder marker(const std::string& name, rt::Vec3 pos, rt::SceneObject* parent = nullptr);
    // Begin-drag, drag and end-drag entries on the element, calling the part's methods; the
    // begin-drag passes the element itself when passSelf.
    void bindDrags(rt::SceneObject& element, rt::SceneObject& target, const std::string& part,
                   const std::string& begin, const std::string& drag, const std::string& end, bool passSelf);
    // A completion that logs "recorded <n>".
    void record(rt::BoundEvent& event, int n);
    int recorded(int n) const;

    // Press on the element, move to the point in a few frames, release.
    void dragTo(const rt::SceneObject& element, rt::Vec3 world);
    rt::Vec2 screenOf(rt::Vec3 world);

    // Every call on the "Audio" source named so far.
    std::vector<std::string> calls(const std::string& source) const;
    // The hub's first 0.3 s, so that the forwarders reach the audio manager.
    void settle();
};

rt::SpritePtr sprite(float shade);

} // namespace game::test
