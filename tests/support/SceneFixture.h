#pragma once
// Builds a scene in a few lines and drives its frames:
//   SceneFixture f;
//   auto tool = f.object("shampoo").with<HitBox>().with<level1DragTool>();
//   f.run(10);
//   f.press(tool.object()); f.drag(head, 5); f.release();
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/reflect/Registry.h"
#include "platform/runtime/Runtime.h"

namespace rt::test {

template <class T> class Built {
public:
    Built(SceneObject& o, T& p) : object_(&o), part_(&p) {}
    template <class U> Built<U> with() { return Built<U>(*object_, object_->addPart<U>()); }
    T* operator->() const { return part_; }
    T& operator*() const { return *part_; }
    operator T&() const { return *part_; }
    T& part() const { return *part_; }
    SceneObject& object() const { return *object_; }

private:
    SceneObject* object_;
    T* part_;
};

class ObjectBuilder {
public:
    explicit ObjectBuilder(SceneObject& o) : object_(&o) {}
    template <class U> Built<U> with() { return Built<U>(*object_, object_->addPart<U>()); }
    SceneObject* operator->() const { return object_; }
    operator SceneObject&() const { return *object_; }
    SceneObject& object() const { return *object_; }
    ObjectBuilder& at(Vec3 p) {
        object_->setPosition(p);
        return *this;
    }

private:
    SceneObject* object_;
};

class SceneFixture {
public:
    // Frames of 1/60 s with one fixed step each; faults not expected fail the test.
    SceneFixture();
    // The same, in an empty scene of that name (for code that reads activeSceneName()).
    explicit SceneFixture(const std::string& sceneName);
    ~SceneFixture();

    Runtime runtime;
    double dt = 1.0 / 60.0;
    bool strict = true;

    ObjectBuilder object(const std::string& name, SceneObject* parent = nullptr);
    void tags(std::initializer_list<const char*> names);
    // Every unset reference field of the part gets a fresh object of the right kind.
    void fillRefs(ScenePart& part);

    // Runs the creation hooks of what was built so far (run() does it on its first call).
    void start();
    void run(int frames = 1);
    void runSeconds(double seconds);

    // Input. Each call queues its events and runs its frames, so the hooks have run when it
    // returns. Points are screen pixels (origin bottom left, 1280 x 720). An object stands for
    // the screen point over the centre of its first enabled hit area, else over its position;
    // the press is routed as a real one, so it reaches what is in front there. When the scene
    // has no "Main Camera", the first call adds one at (0, 0, -10) with a ViewCamera of size 5.
    // Press: one frame (onPress, UI pointer-down).
    void press(Vec2 screen);
    void press(const SceneObject& at);
    // Moves the pointer there in even steps, one frame each (onDragMove, UI drag every frame).
    void drag(Vec2 to, int frames = 1);
    void drag(const SceneObject& to, int frames = 1);
    // Release where the pointer is: one frame (onRelease, UI pointer-up, click or end-drag).
    void release();
    // Press and release over a UI element's position: two frames.
    void clickUi(const SceneObject& element);
    // The back key down for one frame, up in the next: two frames.
    void backKey();
    Vec2 screenPoint(const SceneObject& at);

    // The log since the fixture began.
    std::vector<std::string> log() const;
    int logCount(const std::string& fragment) const;
    bool logHas(const std::string& fragment) const { return logCount(fragment) > 0; }
    // A fault whose line contains the fragment is expected (strict mode).
    void expectFault(const std::string& fragment) { expectedFaults_.push_back(fragment); }

private:
    void ensureCamera();
    bool started_ = false;
    std::vector<std::string> expectedFaults_;
};

} // namespace rt::test
