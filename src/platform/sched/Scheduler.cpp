/*
 * Runs delayed and repeating method calls, delayed object destruction and coroutine routines
 * against the world's clock. Requests only add entries to three lists. Once per pass, runDueCalls
 * handles calls and then destroy timers, runRoutines steps the routines whose wait is over, and
 * runFrameEnd steps those waiting for the end of the frame. Stopping a routine only marks its
 * task; prune later takes marked tasks out and destroys their coroutine frames. One growing
 * sequence number, shared by calls and timers, settles ties and keeps requests made during a pass
 * out of that pass.
 */
#include "platform/sched/Scheduler.h"

#include <algorithm>

#include "platform/core/World.h"

namespace rt {

namespace {
// Game time, used for every call and timer deadline here; only routine waits can ask for real
// time, in due.
int64_t nowNs() {
    return World::current().clock().gameNs();
}
} // namespace

// The handles do not free their coroutine frames by themselves, so frames still suspended at
// shutdown are destroyed here.
Scheduler::~Scheduler() {
    for (auto& t : tasks_)
        if (t->handle) t->handle.destroy();
}

// A negative delay counts as zero. Even a zero delay asked for by a method that runDueCalls is
// running waits for the next pass, because its sequence number is above that pass's limit.
void Scheduler::callLater(SceneScript& owner, const std::string& method, int64_t delayNs) {
    calls_.push_back({Ref<SceneScript>(owner), &owner.object(), method,
                      nowNs() + std::max<int64_t>(0, delayNs), 0, false, ++seq_});
}

// Only the first delay is clamped. The period is stored as given, and runDueCalls treats zero or
// less as once per pass.
void Scheduler::callRepeating(SceneScript& owner, const std::string& method, int64_t firstNs,
                              int64_t periodNs) {
    calls_.push_back({Ref<SceneScript>(owner), &owner.object(), method,
                      nowNs() + std::max<int64_t>(0, firstNs), periodNs, true, ++seq_});
}

// A null method cancels every call of the owner; otherwise all entries with that name go, one-shot
// and repeating alike.
void Scheduler::cancelCalls(const SceneScript& owner, const std::string* method) {
    std::erase_if(calls_,
                  [&](const Call& c) { return c.owner.get() == &owner && (!method || c.method == *method); });
}

bool Scheduler::callPending(const SceneScript& owner, const std::string& method) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.owner.get() == &owner && c.method == method; });
}

void Scheduler::destroyLater(SceneObject& object, int64_t delayNs) {
    timers_.push_back({Ref<SceneObject>(object), nowNs() + std::max<int64_t>(0, delayNs), ++seq_});
}

void Scheduler::runDueCalls() {
    const int64_t now = nowNs();
    const uint64_t limit = seq_; // calls requested from here on wait for the next frame
    // Holds keys instead of iterators, because a called method may add or cancel calls and so move
    // the entries of calls_. Sorting the pairs runs the earliest deadline first, and equal
    // deadlines in the order they were requested.
    std::vector<std::pair<int64_t, uint64_t>> due;
    for (const Call& c : calls_)
        if (c.seq <= limit && c.dueNs <= now) due.emplace_back(c.dueNs, c.seq);
    std::sort(due.begin(), due.end());
    for (auto [dueNs, seq] : due) {
        auto it =
            std::find_if(calls_.begin(), calls_.end(), [seq = seq](const Call& c) { return c.seq == seq; });
        if (it == calls_.end()) continue; // cancelled by an earlier call
        // Copied out because the entry may be erased below, or moved while the method runs.
        Ref<SceneScript> owner = it->owner;
        std::string method = it->method;
        if (!owner.alive()) {
            calls_.erase(it);
            continue;
        }
        if (it->repeating) {
            // At most once per frame: periods that a long frame skipped are dropped.
            int64_t next = dueNs + it->periodNs;
            // With a deadline of 100, a period of 30 and now at 175, next starts at 130 and gains
            // (45 / 30 + 1) * 30 = 60, giving 190. The result is later than now and stays on the
            // original 30-step grid. A period of zero or less would break the division, so it is
            // due again at once.
            if (it->periodNs <= 0)
                next = now;
            else if (next <= now)
                next += ((now - next) / it->periodNs + 1) * it->periodNs;
            it->dueNs = next;
        } else {
            calls_.erase(it);
        }
        // The entry is already rescheduled or erased here, so the method can cancel its own
        // repetition or request itself again without this loop undoing it.
        World::current().callMethod(*owner, method);
    }
    // Timers that destroy objects.
    std::vector<Ref<SceneObject>> expired;
    // Expired timers leave the list before anything is destroyed, so code run by a destruction can
    // change timers_ freely. The same limit applies as for calls: a timer set by a method above
    // waits for the next pass.
    std::erase_if(timers_, [&](const Timer& t) {
        if (t.seq > limit || t.dueNs > now) return false;
        expired.push_back(t.object);
        return true;
    });
    for (auto& o : expired)
        if (o.alive()) World::current().destroy(*o);
}

// Takes the coroutine frame over from the routine and runs its first step before returning, so
// code up to the first wait has already run when the caller gets the handle. An empty routine or a
// refused owner gives a default handle.
RoutineHandle Scheduler::start(SceneScript& owner, Routine routine, std::string name) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    if (!owner.object().activeInTree() || owner.dying() || owner.object().dying()) {
        logLine("routine " + (name.empty() ? std::string("(direct)") : name) +
                " not started: " + owner.object().path() + " is inactive");
        // After release nothing else owns the frame, so a refused routine must be destroyed here.
        h.destroy();
        return {};
    }
    auto task = std::make_unique<Task>();
    task->id = ++nextTaskId_;
    task->owner = Ref<SceneScript>(owner);
    task->object = &owner.object();
    task->name = std::move(name);
    task->handle = h;
    // Tasks live on the heap, so this reference holds even if the first step starts more routines
    // and tasks_ reallocates.
    Task& t = *task;
    tasks_.push_back(std::move(task));
    resume(t);
    // The id is read before prune, which may free the task.
    RoutineHandle handle{t.id};
    if (t.ended) prune();
    return handle;
}

// Only marks the task, so a routine can stop itself or another from inside a step; the frame is
// freed by a later prune.
void Scheduler::stop(RoutineHandle handle) {
    for (auto& t : tasks_)
        if (t->id == handle.id) t->ended = anyEnded_ = true;
}

// Routines started without a name never match, not even when the given name is empty.
void Scheduler::stopByName(const SceneScript& owner, const std::string& name) {
    for (auto& t : tasks_)
        if (t->owner.get() == &owner && !t->name.empty() && t->name == name) t->ended = anyEnded_ = true;
}

void Scheduler::stopAll(const SceneScript& owner) {
    for (auto& t : tasks_)
        if (t->owner.get() == &owner) t->ended = anyEnded_ = true;
}

size_t Scheduler::routineCount() const {
    return std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->ended; });
}

void Scheduler::endRoutinesOf(const SceneObject& object) {
    for (auto& t : tasks_)
        if (t->object == &object) t->ended = anyEnded_ = true;
}

void Scheduler::dropObject(const SceneObject& object) {
    std::erase_if(calls_, [&](const Call& c) { return c.object == &object; });
    std::erase_if(timers_, [&](const Timer& t) { return t.object.get() == &object; });
    endRoutinesOf(object);
}

void Scheduler::dropPart(const ScenePart& part) {
    std::erase_if(calls_, [&](const Call& c) { return c.owner.get() == &part; });
    for (auto& t : tasks_)
        if (t->owner.get() == &part) t->ended = anyEnded_ = true;
}

// Runs one step, up to the next wait or the end. A task whose owner is gone is ended without being
// resumed.
void Scheduler::resume(Task& task) {
    SceneScript* owner = task.owner.get();
    if (!owner) {
        task.ended = anyEnded_ = true;
        return;
    }
    Routine::Handle h = task.handle;
    // Whatever leaves the step (a fault, or an error rethrown in test builds) ends the routine.
    struct Running {
        Task& t;
        bool& anyEnded;
        bool ok = false;
        ~Running() {
            t.running = false;
            if (!ok || t.handle.done()) t.ended = anyEnded = true;
        }
    } running{task, anyEnded_};
    task.running = true;
    const std::string_view name = task.name.empty() ? std::string_view("routine") : task.name;
    running.ok = World::current().guard(*owner, name, [h] {
        h.resume();
        // The exception kept by the promise is cleared and rethrown inside guard, so guard sees a
        // routine's failure as one of the owner's, under the routine's name.
        if (auto error = h.promise().error) {
            h.promise().error = nullptr;
            std::rethrow_exception(error);
        }
    });
}

bool Scheduler::due(const Task& task) const {
    const PendingWait& w = task.handle.promise().wait;
    const GameClock& clock = World::current().clock();
    if (clock.frame() <= w.frame) return false; // a wait never completes in the frame it began
    switch (w.kind) {
    case PendingWait::Kind::GameTime:
        return clock.gameNs() >= w.deadlineNs;
    case PendingWait::Kind::RealTime:
        return clock.realNs() >= w.deadlineNs;
    case PendingWait::Kind::Condition:
        // An empty condition counts as met, so such a wait ends on the next frame.
        return !w.condition || w.condition();
    case PendingWait::Kind::FrameEnd:
        // Left to runFrameEnd, which does not use this check.
        return false;
    case PendingWait::Kind::None:
    case PendingWait::Kind::NextFrame:
        return true;
    }
    return false;
}

void Scheduler::runRoutines() {
    const size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        Task& t = *tasks_[i];
        if (t.ended || t.running || !due(t)) continue;
        resume(t);
    }
    prune();
}

void Scheduler::runFrameEnd() {
    const uint64_t frame = World::current().clock().frame();
    const size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        Task& t = *tasks_[i];
        if (t.ended || t.running) continue;
        const PendingWait& w = t.handle.promise().wait;
        if (w.kind != PendingWait::Kind::FrameEnd) continue;
        // A wait begun in the routine pass of frame 7 resumes at the end of frame 7, but one
        // flagged as begun in the frame-end pass of frame 7 resumes in frame 8. Without this a
        // routine that loops on frame-end waits could step twice in one frame.
        if (w.beganInFrameEnd && w.frame >= frame) continue;
        resume(t);
    }
    prune();
}

void Scheduler::prune() {
    if (!anyEnded_) return;
    anyEnded_ = false;
    // Take the ended frames out first: destroying one may run code that touches the list.
    std::vector<Routine::Handle> finished;
    std::erase_if(tasks_, [&](const std::unique_ptr<Task>& t) {
        if (!t->ended) return false;
        if (t->running) {
            // A task still inside its step keeps its frame, and the flag is raised again so that a
            // later prune returns for it.
            anyEnded_ = true;
            return false;
        }
        finished.push_back(t->handle);
        return true;
    });
    for (auto h : finished) h.destroy();
}

} // namespace rt
