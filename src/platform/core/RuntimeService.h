#pragma once
// A facility that takes part in the frame (input, physics, tweens, presentation, downloads, ads).
// The runtime calls every installed service at its phases, in installation order.

namespace rt {

class SceneObject;
class ScenePart;
class Scene;

class RuntimeService {
public:
    virtual ~RuntimeService() = default;
    // Phase 1, after the clock: input snapshot, finished downloads, the main-thread queue.
    virtual void frameStart() {}
    // Whether frameStart also runs in frames paused by an overlay (World::setPausedByOverlay).
    virtual bool runsWhilePaused() const { return false; }
    // Phase 3, each fixed step after onFixedStep: bodies, overlaps, contacts.
    virtual void fixedStep() {}
    // Phase 4: pointer hooks, then UI events.
    virtual void pointerPhase() {}
    // Phase 8: tweens, then cross-fades, clips, animators, sound and emitter timers.
    virtual void animate() {}
    // Phase 9, after the end-of-frame waits.
    virtual void frameEnd() {}
    // The object became dying (destroyed, or its scene ends): drop what belongs to it.
    virtual void objectDying(SceneObject&) {}
    // A part was attached to an object (loaded, added or copied).
    virtual void partAdded(ScenePart&) {}
    // The part was removed, or its object is dying.
    virtual void partRemoved(ScenePart&) {}
    // The object left the active tree, or came back into it.
    virtual void objectActiveChanged(SceneObject&, bool /*activeInTree*/) {}
};

} // namespace rt
