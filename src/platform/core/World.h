#pragma once
// The world: scenes and their objects, the clock, the services, calls by name and the guard around
// game code. The frame's phase order, the service list and scene switching live above it, in
// platform/runtime/Runtime.h.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Fault.h"
#include "platform/core/Limits.h"
#include "platform/core/Log.h"
#include "platform/core/RuntimeService.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneScript.h"
#include "platform/core/Value.h"

namespace rt {

class Scheduler;

// The frame's phases, in order.
enum class Phase {
    Idle,
    FrameStart,  // 1: clock, input snapshot, downloads, main-thread queue
    Begin,       // 2: pending onBegin
    Physics,     // 3: fixed steps
    Pointer,     // 4: pointer hooks, UI events
    Frame,       // 5: onFrame
    TimedCalls,  // 6: timed calls, destroyAfter timers
    Routines,    // 7: routines
    Animate,     // 8: tweens, presentation timers
    FrameEnd,    // 9: end-of-frame waits
    Removal,     // 10: deferred destruction
    SceneSwitch, // 11: the pending scene change
};

class World {
public:
    World(const World&) = delete;
    virtual ~World();

    // The world the game code talks to.
    static World& current();
    static bool exists();

    Phase phase() const { return phase_; }
    uint64_t frame() const { return clock_.frame(); }
    // Every nanosecond given to step(), paused frames included: a monotonic clock for expiries,
    // untouched by the time scale.
    int64_t uptimeNs() const { return uptimeNs_; }

    // While set (a full-screen ad covers the game), a frame runs only the phase-1 work of the
    // services that ask for it (the ad network, the main-thread queue): the game clock, hooks,
    // timed calls and routines stand still.
    void setPausedByOverlay(bool on) { pausedByOverlay_ = on; }
    bool pausedByOverlay() const { return pausedByOverlay_; }

    GameClock& clock() { return clock_; }
    Scheduler& scheduler() { return *scheduler_; }

    // Services take part in the frame; see RuntimeService.
    template <class S, class... A> S& install(A&&... args) {
        auto s = std::make_unique<S>(std::forward<A>(args)...);
        S& ref = *s;
        serviceIndex_[typeid(S)] = s.get();
        services_.push_back(std::move(s));
        return ref;
    }
    // Also finds an installed service under a base it implements, an interface that a lower
    // floor reads (the screen's shape for the camera).
    template <class I, class S> void serviceAs(S& s) {
        static_assert(std::is_base_of_v<RuntimeService, I> && std::is_base_of_v<I, S>);
        serviceIndex_[typeid(I)] = static_cast<I*>(&s);
    }
    template <class S> S* findService() const {
        auto it = serviceIndex_.find(typeid(S));
        return it == serviceIndex_.end() ? nullptr : static_cast<S*>(it->second);
    }
    template <class S> S& service() const {
        if (S* s = findService<S>()) return *s;
        fault("service not installed: " + typeName(typeid(S)));
    }

    // Scenes.
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    const std::string& activeSceneName() const { return active_->name(); }

    // Objects.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // A copy of the object at the scene root at worldPos, with identity rotation.
    SceneObject& spawn(const SceneObject& original, Vec3 worldPos);
    SceneObject& spawn(const SceneObject& original, Vec3 worldPos, SceneObject* parent);
    void destroy(SceneObject& object);
    void destroyAfter(SceneObject& object, float seconds);
    void destroyPart(ScenePart& part);
    void keepAcrossScenes(SceneObject& object);
    bool isPersistent(const SceneObject& object) const;

    // Queries over active objects: the active scene's roots, then the persistent ones.
    SceneObject* findObject(const std::string& name) const;
    SceneObject* findWithTag(const std::string& tag) const;
    // Null for a tag that is not registered.
    std::optional<std::vector<SceneObject*>> findAllWithTag(const std::string& tag) const;
    template <class T> T* findFirstOfType() const {
        T* found = nullptr;
        visitActive([&](SceneObject& o) {
            if (!found) found = o.getPart<T>();
            return !found;
        });
        return found;
    }
    template <class T> std::vector<T*> findAllOfType() const {
        std::vector<T*> out;
        visitActive([&](SceneObject& o) {
            for (T* t : o.getParts<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // Pre-order over objects active in the tree and not dying; return false to stop.
    void visitActive(const std::function<bool(SceneObject&)>& visitor) const;

    // Tags come from a registry; "Untagged" is always there.
    void registerTag(const std::string& tag) { tags_.insert(tag); }
    bool isTag(const std::string& tag) const { return tags_.count(tag) > 0; }

    // Calls by name. A missing method is one log line; a dying target drops the call silently.
    bool callMethod(SceneScript& script, const std::string& method, const Value& arg = {});
    // Every script of the object that has the method, in part order (tween callbacks).
    void sendToObject(SceneObject& object, const std::string& method, const Value& arg = {});

    // Runs game code inside the guard: a fault is one log line and stops only this call. Until a
    // fault, nothing of that line is built: the method is anything that reads as a string_view.
    template <class C, class M, class F>
    bool guard(const Handled* who, const C& className, const M& method, F&& f) {
        return guarded(std::forward<F>(f),
                       [&](std::string_view what) { reportFault(who, className, method, what); });
    }
    template <class M, class F> bool guard(const ScenePart& part, const M& method, F&& f) {
        return guarded(std::forward<F>(f),
                       [&](std::string_view what) { reportFault(&part, part.className(), method, what); });
    }
    // Programming errors (not scene faults) are rethrown from step() when set (tests).
    void setRethrowErrors(bool on) { rethrowErrors_ = on; }

    void structureChanged() { ++structureVersion_; }
    // Changes whenever objects, parts, order or activity change; services cache lists by it.
    uint64_t structureVersion() const { return structureVersion_; }
    // Called by SceneObject when a part is attached (loaded, added or copied).
    void partAdded(ScenePart& part) {
        for (auto& s : services_) s->partAdded(part);
    }

    // Creation and activation: runs onCreate / onActivated / onDeactivated as the state asks.
    void createPending(SceneObject& root);
    void createPendingAll();
    void refreshLive(SceneScript& script);
    void markCreated(SceneScript& script);
    // While set, new objects wait for createPendingAll (scene building, test set-up).
    void setDeferCreation(bool on) { deferCreation_ = on; }
    bool deferCreation() const { return deferCreation_; }

    // Called by SceneObject when its subtree's active state changed.
    void activeTreeChanged(SceneObject& root, std::span<SceneObject* const> left,
                           std::span<SceneObject* const> entered);
    uint64_t nextCreationId() { return ++creationCounter_; }

    // Trace of phases for tests (off by default).
    void setTrace(std::vector<std::string>* trace) { trace_ = trace; }
    void tracePoint(const std::string& what) {
        if (trace_) trace_->push_back(what);
    }

protected:
    // Only the assembly builds a world (platform/runtime/Runtime.h).
    World();

    // The work of the frame's phases; the assembly calls them in order.
    void advanceUptime(int64_t dtNs) { uptimeNs_ += dtNs > 0 ? dtNs : 0; }
    void setPhase(Phase phase) { phase_ = phase; }
    const std::vector<std::unique_ptr<RuntimeService>>& services() const { return services_; }
    void forEachService(void (RuntimeService::*fn)());
    void runBegin();
    void runFixedSteps();
    // onFrame or onFixedStep, to the live, begun scripts whose class has it.
    void runHook(Hook hook);
    void removeDying();
    // Every object of the scene goes (its hooks stop at once; freed at the next removal).
    void endScene(Scene& scene);
    // The built scene becomes the active one; the old one ends.
    void replaceActiveScene(std::unique_ptr<Scene> next);
    // Scheduler, scenes and services go, in that order (before what the assembly owns).
    void tearDown();

private:
    template <class F, class R> bool guarded(F&& f, R&& report) {
        try {
            f();
            return true;
        } catch (const SceneFault& e) {
            report(e.what());
        } catch (const std::exception& e) {
            report(e.what());
            if (rethrowErrors_) throw;
        }
        return false;
    }
    // The scripts in hook order (execution order, then tree order: active scene, then
    // persistent), and those whose class has onFrame or onFixedStep, in the same order. Rebuilt
    // at a phase's start when the structure changed since; never while a phase walks it.
    // Each script with its object, so that a walk fetches both ahead without reading the script.
    struct HookEntry {
        SceneScript* script;
        SceneObject* object;
    };
    struct HookOrder {
        std::vector<HookEntry> frame;
        std::vector<HookEntry> fixedStep;
    };
    const HookOrder& hookOrder();
    // Scripts that became live before they began wait here for the Begin phase.
    void queueBegin(SceneScript& script);
    void dropDyingFromBegin();
    void reportFault(const Handled* who, std::string_view className, std::string_view method,
                     std::string_view what);
    void markDying(SceneObject& root);

    GameClock clock_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<std::unique_ptr<RuntimeService>> services_;
    std::unordered_map<std::type_index, RuntimeService*> serviceIndex_;
    std::set<std::string> tags_{"Untagged"};
    HookOrder hookOrder_;
    uint64_t orderBuiltFor_ = 0;
    uint32_t orderBuild_ = 0;
    std::vector<SceneScript*> pendingBegin_;
    std::vector<SceneScript*> beginning_; // the Begin phase's batch, in hook order
    uint32_t beginCursor_ = 0;
    uint64_t structureVersion_ = 1;
    bool deferCreation_ = false;
    bool rethrowErrors_ = false;
    bool anyDying_ = false;
    bool pausedByOverlay_ = false;
    int64_t uptimeNs_ = 0;
    Phase phase_ = Phase::Idle;
    uint64_t creationCounter_ = 0;
    std::vector<std::string>* trace_ = nullptr;
    World* previous_ = nullptr;
};

// Shortcut for game code.
inline GameClock& gameClock() {
    return World::current().clock();
}

} // namespace rt
