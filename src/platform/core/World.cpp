/*
 * Runs the life of objects and their scripts across one active and one persistent scene.
 * refreshLive folds the enabled, created and active states into one live flag, fires the
 * activation hooks and queues onBegin for runBegin. hookOrder caches the scripts in calling order
 * and rebuilds once structureVersion_ has moved. Destruction has two steps: markDying or
 * destroyPart silences things at once, and removeDying or a scene change frees them later, so raw
 * pointers held by a running walk stay valid in between. Script hooks run under a guard, so a
 * fault in one does not stop the others.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/sched/Scheduler.h"

namespace rt {

namespace {
World* g_current = nullptr;

// Scripts of the objects in the given order, with the execution order taking precedence. Most
// scenes' scripts share one order, and then need no sort.
std::vector<SceneScript*> scriptsOf(std::span<SceneObject* const> objects) {
    std::vector<SceneScript*> out;
    bool oneOrder = true;
    for (SceneObject* o : objects)
        for (auto& p : o->parts()) {
            const ClassInfo& info = p->info();
            if (!info.isScript) continue;
            // Comparing with the first script alone is enough: if each one equals it, they all
            // share one order.
            if (!out.empty() && info.schema.executionOrder() != out.front()->info().schema.executionOrder())
                oneOrder = false;
            // isScript vouches for this cast. Removed and dying parts are still listed, so callers
            // must test for them.
            out.push_back(static_cast<SceneScript*>(p.get()));
        }
    if (!oneOrder)
        std::stable_sort(out.begin(), out.end(), [](SceneScript* a, SceneScript* b) {
            return a->info().schema.executionOrder() < b->info().schema.executionOrder();
        });
    return out;
}

// Lists parents before children, with siblings in order, using its own stack instead of recursion.
// A root with children A and B, where A has a child A1, gives root, A, A1, B.
std::vector<SceneObject*> subtreeOf(SceneObject& root) {
    std::vector<SceneObject*> out;
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        out.push_back(o);
        const auto& ch = o->children();
        // Pushed in reverse, so that the first child is on top of the stack and is popped next.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(*it);
    }
    return out;
}
} // namespace

World::World()
    : scheduler_(std::make_unique<Scheduler>()), persistent_(std::make_unique<Scene>("(persistent)", true)),
      active_(std::make_unique<Scene>("", false)) {
    // Worlds nest: the destructor makes the previous one current again, so they must end in the
    // reverse order of their creation.
    previous_ = g_current;
    g_current = this;
}

World::~World() {
    // Done while g_current still points here, so a destructor that asks for the current world
    // during the teardown gets this one.
    tearDown();
    g_current = previous_;
}

void World::tearDown() {
    // Routines go before the objects they belong to; services before the scenes they watch.
    scheduler_.reset();
    active_.reset();
    persistent_.reset();
    services_.clear();
}

World& World::current() {
    if (!g_current) throw std::logic_error("no runtime");
    return *g_current;
}

bool World::exists() {
    return g_current != nullptr;
}

void World::forEachService(void (RuntimeService::*fn)()) {
    // The size is read afresh each round, so a service added by one of the calls is reached as
    // well.
    for (size_t i = 0; i < services_.size(); ++i) ((*services_[i]).*fn)();
}

// The batch is the scripts queued before the phase, in hook order. A script that becomes live
// during the phase joins this batch if it stands later in the order, as a walk over every script
// would have reached it; otherwise, or if it is new since the order was built, it waits.
void World::runBegin() {
    if (pendingBegin_.empty()) return;
    // Brings orderIndex_ up to date, which the sort below and queueBegin both rely on.
    hookOrder();
    beginning_.clear();
    // Scripts queued from here on land in the emptied pendingBegin_, unless queueBegin puts them
    // into the running batch.
    std::swap(beginning_, pendingBegin_);
    std::sort(beginning_.begin(), beginning_.end(),
              [](const SceneScript* a, const SceneScript* b) { return a->orderIndex_ < b->orderIndex_; });
    for (size_t i = 0; i < beginning_.size(); ++i) {
        SceneScript* s = beginning_[i];
        // Cleared even when the script is skipped below, so that one switched off before its turn
        // can queue again when it next becomes live.
        s->beginQueued_ = false;
        beginCursor_ = s->orderIndex_;
        if (!s->live_ || s->begun_) continue;
        // Set before the call, so a fault in onBegin does not make it run a second time.
        s->begun_ = true;
        guard(*s, "onBegin", [s] { s->onBegin(); });
    }
    beginning_.clear();
}

void World::queueBegin(SceneScript& s) {
    if (s.beginQueued_ || s.begun_) return;
    s.beginQueued_ = true;
    // With the cursor at 4 and a batch of 2, 4, 9, a script at 6 goes in before 9, while one at 3
    // waits in pendingBegin_. Being beyond the cursor, an insertion never shifts the entries
    // runBegin has passed, so its index stays right. An orderBuild_ from another build means the
    // index cannot be compared.
    if (phase_ == Phase::Begin && s.orderBuild_ == orderBuild_ && s.orderIndex_ > beginCursor_ &&
        !beginning_.empty()) {
        auto at = std::upper_bound(beginning_.begin(), beginning_.end(), s.orderIndex_,
                                   [](uint32_t i, const SceneScript* b) { return i < b->orderIndex_; });
        beginning_.insert(at, &s);
    } else {
        pendingBegin_.push_back(&s);
    }
}

// Before dying scripts are freed.
void World::dropDyingFromBegin() {
    // The queue holds raw pointers, which would dangle once the scripts are freed.
    std::erase_if(pendingBegin_, [](const SceneScript* s) { return s->dying(); });
}

void World::runFixedSteps() {
    int steps = clock_.takeFixedSteps(8);
    for (int i = 0; i < steps; ++i) {
        // The flag is up for the scripts and the services alike, and down again between steps.
        // Scripts go first in each step.
        clock_.setInFixedStep(true);
        runHook(Hook::fixedStep);
        forEachService(&RuntimeService::fixedStep);
        clock_.setInFixedStep(false);
    }
}

namespace {
// A scene that outgrows the caches: fetch the scripts and their objects a few calls ahead. Both
// keep what the walk reads on their first cache line (Arena.h, SceneObject.h). A smaller scene
// stays cached between frames and is walked without. Always inlined: as a call, the compiler
// finds it has no effect and drops it.
constexpr size_t kFetchAhead = 48, kFetchFrom = 4096;
[[gnu::always_inline]] inline void fetchAhead(const void* script, const void* object) {
    __builtin_prefetch(script);
    __builtin_prefetch(object);
}
} // namespace

// Scripts added during the walk wait for the next build; none is freed before the frame ends.
// One guard holds the whole walk: a fault is reported for the script that raised it and the
// walk goes on after it, so a call that does not fault pays for no fault line.
void World::runHook(Hook hook) {
    const HookOrder& order = hookOrder();
    const bool fixed = hook == Hook::fixedStep;
    const std::vector<HookEntry>& list = fixed ? order.fixedStep : order.frame;
    // Keeps the look-ahead inside the list: with 5000 entries it stops at 4952, so the last fetch,
    // from 4951, reads entry 4999. Below kFetchFrom it is 0 and nothing is fetched.
    const size_t fetchBefore = list.size() >= kFetchFrom ? list.size() - kFetchAhead : 0;
    // Lives outside walk so that it survives a fault: report reads list[i] to name the script, the
    // loop at the end steps past it, and walk resumes there. After a fault at 7 it goes on at 8.
    size_t i = 0;
    auto walk = [&] {
        for (; i < list.size(); ++i) {
            if (i < fetchBefore) fetchAhead(list[i + kFetchAhead].script, list[i + kFetchAhead].object);
            SceneScript* s = list[i].script;
            // Tested at the moment of the call, because a script earlier in the walk may have
            // switched this one off or destroyed it. begun_ keeps onFrame and onFixedStep from
            // running before onBegin.
            if (!s->live_ || !s->begun_) continue;
            if (fixed)
                s->onFixedStep();
            else
                s->onFrame();
        }
    };
    auto report = [&](std::string_view what) {
        reportFault(list[i].script, list[i].script->className(), HookName{hook}, what);
    };
    while (!guarded(walk, report)) ++i;
}

const World::HookOrder& World::hookOrder() {
    if (orderBuiltFor_ == structureVersion_) return hookOrder_;
    orderBuiltFor_ = structureVersion_;
    ++orderBuild_;
    std::vector<SceneObject*> objects;
    // The active scene comes before the persistent one. Inactive objects are listed too, since
    // live_ is tested when a hook is called.
    for (Scene* scene : {active_.get(), persistent_.get()})
        scene->visit([&](SceneObject& o) {
            objects.push_back(&o);
            return true;
        });
    hookOrder_.frame.clear();
    hookOrder_.fixedStep.clear();
    uint32_t index = 0;
    for (SceneScript* s : scriptsOf(objects)) {
        // Each script gets an index, even one that overrides neither walked hook, because runBegin
        // sorts by it.
        s->orderBuild_ = orderBuild_;
        s->orderIndex_ = index++;
        if (s->info().has(Hook::frame)) hookOrder_.frame.push_back({s, &s->object()});
        if (s->info().has(Hook::fixedStep)) hookOrder_.fixedStep.push_back({s, &s->object()});
    }
    return hookOrder_;
}

// --- creation and activation -------------------------------------------------------------

void World::refreshLive(SceneScript& s) {
    SceneObject& o = s.object();
    bool want = s.enabled() && s.created_ && !s.removed_ && !s.dying() && o.activeInTree() && !o.dying();
    if (want == s.live_) return;
    // Set before any hook runs, so a nested call sees the new state. If onActivated disables its
    // own script, the nested refresh clears live_ and calls onDeactivated, and runBegin later
    // skips the queued entry.
    s.live_ = want;
    if (want && !s.begun_) queueBegin(s);
    if (want)
        guard(s, "onActivated", [&s] { s.onActivated(); });
    else
        guard(s, "onDeactivated", [&s] { s.onDeactivated(); });
}

namespace {
void createAndActivate(World& rt, const std::vector<SceneScript*>& scripts) {
    for (SceneScript* s : scripts) {
        SceneObject& o = s->object();
        // Checked for each script in turn, as the hooks of an earlier one may have deactivated or
        // destroyed this object.
        if (!o.activeInTree() || o.dying() || s->dying()) continue;
        if (!s->created()) {
            // Marked before the call, so a nested pass started from inside onCreate does not
            // create the script twice. A disabled script is created as well, but refreshLive then
            // leaves it not live.
            rt.markCreated(*s);
            rt.guard(*s, "onCreate", [s] { s->onCreate(); });
        }
        rt.refreshLive(*s);
    }
}
} // namespace

// A member because created_ is private to SceneScript, which befriends World but not the free
// function above.
void World::markCreated(SceneScript& s) {
    s.created_ = true;
}

void World::createPending(SceneObject& root) {
    std::vector<SceneObject*> objects;
    for (SceneObject* o : subtreeOf(root))
        if (o->activeInTree()) objects.push_back(o);
    createAndActivate(*this, scriptsOf(objects));
}

void World::createPendingAll() {
    std::vector<SceneObject*> objects;
    for (Scene* scene : {active_.get(), persistent_.get()})
        scene->visit([&](SceneObject& o) {
            // An object below an inactive one is not active in the tree either, so its subtree
            // need not be entered.
            if (!o.activeInTree()) return false;
            objects.push_back(&o);
            return true;
        });
    createAndActivate(*this, scriptsOf(objects));
}

void World::activeTreeChanged(SceneObject&, std::span<SceneObject* const> left,
                              std::span<SceneObject* const> entered) {
    structureChanged();
    // Everything that left is dealt with before anything that entered. On both sides the services
    // hear of the change before the scripts get their hooks.
    for (SceneObject* o : left) {
        scheduler_->endRoutinesOf(*o);
        for (auto& s : services_) s->objectActiveChanged(*o, false);
    }
    for (SceneScript* s : scriptsOf(left)) refreshLive(*s);
    for (SceneObject* o : entered)
        for (auto& s : services_) s->objectActiveChanged(*o, true);
    // While spawn is still copying, creation is held back; it calls createPending itself when the
    // copy is complete.
    if (!deferCreation_) createAndActivate(*this, scriptsOf(entered));
}

// --- objects -----------------------------------------------------------------------------

SceneObject& World::createObject(std::string name, SceneObject* parent) {
    // A child goes into its parent's scene, so an object made under a persistent parent is
    // persistent too.
    Scene& scene = parent ? parent->scene() : *active_;
    return scene.createObject(std::move(name), parent);
}

SceneObject& World::spawn(const SceneObject& original, Vec3 worldPos) {
    return spawn(original, worldPos, nullptr);
}

SceneObject& World::spawn(const SceneObject& original, Vec3 worldPos, SceneObject* parent) {
    // Saved rather than assumed false, so a spawn inside an outer deferral does not end that
    // deferral.
    bool wasDeferred = deferCreation_;
    deferCreation_ = true;
    RefRemap remap;
    std::vector<ScenePart*> copies;
    // Copy the tree, inactive, so that nothing runs before every reference is re-pointed.
    std::function<SceneObject&(const SceneObject&, SceneObject*)> copyTree =
        [&](const SceneObject& src, SceneObject* into) -> SceneObject& {
        SceneObject& o = into ? active_->createObject(src.name, into) : active_->createObject(src.name);
        // Only the root is forced inactive, which keeps the whole copy inactive in the tree; the
        // children keep their own flags for when the root is switched on.
        o.activeSelf_ = into ? src.activeSelf_ : false;
        o.tag_ = src.tag_;
        o.localPos_ = src.localPos_;
        o.localRot_ = src.localRot_;
        o.localScale_ = src.localScale_;
        o.isTemplate_ = false;
        o.refreshActiveInTree();
        // Maps each original object, and below each original part, to its copy, for the
        // re-pointing pass.
        remap[&src] = &o;
        for (auto& p : src.parts()) {
            if (p->removed_) continue;
            if (!p->info().copy) fault("cannot copy a part of type " + p->className());
            ScenePart& c = o.adoptPart(p->info().copy(*p));
            remap[p.get()] = &c;
            copies.push_back(&c);
        }
        for (SceneObject* child : src.children()) copyTree(*child, &o);
        return o;
    };
    SceneObject& root = copyTree(original, nullptr);
    // A separate pass after the copying, because a field may refer to an object or part that is
    // copied later than its holder.
    for (ScenePart* c : copies)
        for (const FieldInfo& f : c->info().schema.fields())
            if (f.remap) f.remap(*c, remap);
    // The root has no parent yet, so this is a world position, and attachTo then keeps it under
    // the new parent. The copy takes the default rotation instead of the original's, but keeps its
    // scale.
    root.setPosition(worldPos);
    root.setLocalRotation({});
    if (parent) root.attachTo(parent);
    deferCreation_ = wasDeferred;
    root.activeSelf_ = original.activeSelf_;
    root.refreshActiveInTree();
    // Under an outer deferral the scripts stay uncreated here, and whoever set it has to create
    // them.
    if (!deferCreation_ && root.activeInTree()) createPending(root);
    return root;
}

void World::destroy(SceneObject& object) {
    if (object.dying()) return;
    markDying(object);
}

void World::markDying(SceneObject& root) {
    std::vector<SceneObject*> subtree = subtreeOf(root);
    // The whole subtree is flagged before any hook runs, so an onDeactivated that looks at a
    // relative in it already finds that one dying.
    for (SceneObject* o : subtree) {
        o->markDying();
        for (auto& p : o->parts()) p->markDying();
    }
    anyDying_ = true;
    structureChanged();
    for (SceneScript* s : scriptsOf(subtree)) refreshLive(*s);
    // The scheduler and the services are told after the onDeactivated calls, while objects and
    // parts still exist.
    for (SceneObject* o : subtree) {
        scheduler_->dropObject(*o);
        for (auto& svc : services_) {
            svc->objectDying(*o);
            for (auto& p : o->parts()) svc->partRemoved(*p);
        }
    }
}

void World::destroyAfter(SceneObject& object, float seconds) {
    // Zero or a negative delay marks the object at once instead of going through the scheduler.
    if (seconds <= 0)
        destroy(object);
    else
        scheduler_->destroyLater(object, secondsToNs(seconds));
}

void World::destroyPart(ScenePart& part) {
    if (part.removed_) return;
    // Both marks are needed: removeDying erases parts by removed_, while the begin queue is
    // filtered by dying(). Parts of a destroyed object are only marked dying, as they go with
    // their object.
    part.removed_ = true;
    part.markDying();
    anyDying_ = true;
    structureChanged();
    if (auto* s = dynamic_cast<SceneScript*>(&part)) refreshLive(*s);
    scheduler_->dropPart(part);
    for (auto& svc : services_) svc->partRemoved(part);
}

void World::keepAcrossScenes(SceneObject& object) {
    if (isPersistent(object)) return;
    // Only a root can be handed to another scene; attachTo keeps the world placement when a child
    // is cut loose.
    if (object.parent()) {
        logLine("keepAcrossScenes: " + object.path() + " is not a root object; detached to the root");
        object.attachTo(nullptr);
    }
    active_->transferRoot(object, *persistent_);
    structureChanged();
}

bool World::isPersistent(const SceneObject& object) const {
    return &object.scene() == persistent_.get();
}

void World::removeDying() {
    if (!anyDying_) return;
    // Cleared first, so anything marked dying during this pass sets it again and is handled by the
    // next one.
    anyDying_ = false;
    // The begin queue and the scheduler are cleared of dying entries before the memory goes.
    dropDyingFromBegin();
    scheduler_->prune();
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        scene->visit([](SceneObject& o) {
            o.parts_.eraseIf([](const std::unique_ptr<ScenePart>& p) { return p->removed_; });
            return true;
        });
        scene->sweep([](const SceneObject& o) { return o.dying(); });
    }
    // The cached hook order still holds pointers to what was just freed, so it must be rebuilt
    // before the next walk.
    structureChanged();
}

// --- queries -----------------------------------------------------------------------------

void World::visitActive(const std::function<bool(SceneObject&)>& visitor) const {
    // Needed beside the visitor's result: a false to Scene::visit may only mean an inactive
    // branch, while stop ends the search for the remaining objects and the second scene.
    bool stop = false;
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        scene->visit([&](SceneObject& o) {
            if (stop || !o.activeInTree() || o.dying()) return false;
            if (!visitor(o)) stop = true;
            return !stop;
        });
        if (stop) return;
    }
}

// Gives the first match, looking in the active scene before the persistent one; inactive and dying
// objects are not found.
SceneObject* World::findObject(const std::string& name) const {
    SceneObject* found = nullptr;
    visitActive([&](SceneObject& o) {
        if (o.name == name) found = &o;
        return !found;
    });
    return found;
}

SceneObject* World::findWithTag(const std::string& tag) const {
    if (!isTag(tag)) {
        logLine("tag \"" + tag + "\" is not defined");
        return nullptr;
    }
    SceneObject* found = nullptr;
    visitActive([&](SceneObject& o) {
        if (o.tag() == tag) found = &o;
        return !found;
    });
    return found;
}

std::optional<std::vector<SceneObject*>> World::findAllWithTag(const std::string& tag) const {
    // Lets the caller tell an undefined tag, which gives nullopt, from a defined tag that no
    // active object has, which gives an empty list.
    if (!isTag(tag)) return std::nullopt;
    std::vector<SceneObject*> out;
    visitActive([&](SceneObject& o) {
        if (o.tag() == tag) out.push_back(&o);
        return true;
    });
    return out;
}

// --- calls by name -----------------------------------------------------------------------

namespace {
bool argFits(ParamKind kind, const Value& v) {
    switch (kind) {
    case ParamKind::None:
        // A method without a parameter may be called with any argument.
        return true;
    case ParamKind::Bool:
        return std::holds_alternative<bool>(v);
    case ParamKind::Int:
        return std::holds_alternative<int>(v);
    case ParamKind::Float:
        // An int widens to float but not the reverse: 3 fits a Float method, while 3.0f does not
        // fit an Int one.
        return std::holds_alternative<float>(v) || std::holds_alternative<int>(v);
    case ParamKind::String:
        return std::holds_alternative<std::string>(v);
    case ParamKind::Object:
        return std::holds_alternative<Ref<SceneObject>>(v);
    case ParamKind::Vector:
        return std::holds_alternative<Vec3>(v);
    }
    return false;
}
} // namespace

bool World::callMethod(SceneScript& script, const std::string& method, const Value& arg) {
    // Only dying or removed scripts are refused; a disabled one can still be called by name.
    if (script.dying() || script.removed_) return false;
    const MethodInfo* m = script.info().schema.findMethod(method);
    if (!m) {
        logLine("no method \"" + method + "\" on " + script.object().path());
        return false;
    }
    if (!argFits(m->param, arg)) {
        logLine("method \"" + method + "\" on " + script.object().path() + " cannot take " +
                valueKindName(arg));
        return false;
    }
    // Recorded before the call, so one that then faults is in the trace too.
    if (trace_) trace_->push_back("call " + script.object().path() + " " + script.className() + "." + method);
    return guard(script, method, [&] { m->call(script, arg); });
}

void World::sendToObject(SceneObject& object, const std::string& method, const Value& arg) {
    if (object.dying()) return;
    bool any = false;
    // By position, up to the parts there are now: a callback may add parts, and nothing is
    // freed before the end of the frame.
    const size_t count = object.parts().size();
    for (size_t i = 0; i < count; ++i) {
        auto* s = dynamic_cast<SceneScript*>(object.parts()[i].get());
        // Scripts without the method are passed over here, so callMethod does not log a line for
        // each; one line for the object follows if none has it.
        if (!s || s->removed_ || !s->info().schema.findMethod(method)) continue;
        any = true;
        callMethod(*s, method, arg);
    }
    if (!any) logLine("no method \"" + method + "\" on " + object.path());
}

void World::reportFault(const Handled* who, std::string_view className, std::string_view method,
                        std::string_view what) {
    // Stays "?" for a null who, or for one that is neither a part nor an object.
    std::string where = "?";
    if (auto* part = dynamic_cast<const ScenePart*>(who))
        where = part->object().path();
    else if (auto* obj = dynamic_cast<const SceneObject*>(who))
        where = obj->path();
    logLine("fault: " + where + " " + std::string(className) + "." + std::string(method) + ": " +
            std::string(what));
}

// --- scenes ------------------------------------------------------------------------------

void World::endScene(Scene& scene) {
    // Walks copies of both lists, because hooks run by markDying may change the originals.
    for (SceneObject* root : std::vector<SceneObject*>(scene.roots())) markDying(*root);
    for (SceneObject* t : std::vector<SceneObject*>(scene.templates_)) markDying(*t);
    // Clears the same pointers as removeDying but frees nothing, since replaceActiveScene then
    // drops the scene as a whole.
    dropDyingFromBegin();
    scheduler_->prune();
}

void World::replaceActiveScene(std::unique_ptr<Scene> next) {
    // The old scene is still active_ while its onDeactivated hooks run; the assignment after it
    // frees the scene, and persistent objects are left alone.
    endScene(*active_);
    active_ = std::move(next);
    structureChanged();
}

} // namespace rt
