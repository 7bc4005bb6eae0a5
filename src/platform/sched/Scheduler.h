#pragma once
// Timed calls by name, destroyAfter timers and routines, all driven by the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/sched/Routine.h"

namespace rt {

class SceneObject;

class Scheduler {
public:
    ~Scheduler();

    void callLater(SceneScript& owner, const std::string& method, int64_t delayNs);
    void callRepeating(SceneScript& owner, const std::string& method, int64_t firstNs, int64_t periodNs);
    void cancelCalls(const SceneScript& owner, const std::string* method);
    bool callPending(const SceneScript& owner, const std::string& method) const;
    size_t pendingCallCount() const { return calls_.size(); }

    void destroyLater(SceneObject& object, int64_t delayNs);

    RoutineHandle start(SceneScript& owner, Routine routine, std::string name);
    void stop(RoutineHandle handle);
    void stopByName(const SceneScript& owner, const std::string& name);
    void stopAll(const SceneScript& owner);
    size_t routineCount() const;

    // The object left the active tree or is dying: its routines end.
    void endRoutinesOf(const SceneObject& object);
    // The object is dying: its timed calls and timers go too.
    void dropObject(const SceneObject& object);
    // The part was removed: its routines and calls end.
    void dropPart(const ScenePart& part);

    void runDueCalls(); // phase 6
    void runRoutines(); // phase 7
    void runFrameEnd(); // phase 9
    // Frees the frames of ended routines (never inside their own step).
    void prune();

private:
    struct Call {
        Ref<SceneScript> owner;
        const SceneObject* object;
        std::string method;
        int64_t dueNs;
        int64_t periodNs;
        bool repeating;
        uint64_t seq;
    };
    struct Timer {
        Ref<SceneObject> object;
        int64_t dueNs;
        uint64_t seq;
    };
    struct Task {
        uint64_t id;
        Ref<SceneScript> owner;
        const SceneObject* object;
        std::string name; // empty when started directly
        Routine::Handle handle;
        bool ended = false;
        bool running = false;
    };
    void resume(Task& task);
    bool due(const Task& task) const;

    std::vector<Call> calls_;
    std::vector<Timer> timers_;
    std::vector<std::unique_ptr<Task>> tasks_;
    uint64_t seq_ = 0;
    uint64_t nextTaskId_ = 0;
    bool anyEnded_ = false;
};

} // namespace rt
