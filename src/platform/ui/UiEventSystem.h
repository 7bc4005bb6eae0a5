#pragma once
// The UI side of the pointer, after the world hooks in the same phase. At a press on a UI
// element it chooses selectedUiObject and the objects that take the press's pointer-down,
// pointer-up, click and drag events; moves while held begin and continue the drag; the
// release sends pointer-up, then the click (when released over the same clickable without a
// drag), then end-drag. UI never blocks the world hooks.
//
// The element under the pointer is the front-most enabled UiImage or UiText with its raycast
// target on, whose UiRect holds the point and whose groups block the pointer; front is the
// higher sorting order of its canvas, then the later object in tree order.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/RuntimeService.h"
#include "platform/ui/UiEvents.h"

namespace rt {

class SceneObject;
class ScenePart;

class UiEventSystem : public RuntimeService {
public:
    // Pixels the pointer must travel from the press before a drag begins (0: any move).
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // The selectable pressed last, else that press's element; kept until the next UI press.
    const Ref<SceneObject>& selected() const { return selected_; }

    // The element under a world point, or null.
    SceneObject* elementAt(Vec2 world) const;

    void pointerPhase() override;
    void partAdded(ScenePart& part) override;
    void partRemoved(ScenePart& part) override;

private:
    void press();
    void moveWhileHeld();
    void release();
    void send(const Ref<SceneObject>& to, UiEventKind kind);

    float dragThreshold_ = 0;
    std::vector<ScenePart*> elements_; // every UiImage and UiText
    Ref<SceneObject> selected_;
    // The current UI press.
    bool pressing_ = false, dragging_ = false;
    Vec2 pressScreen_;
    Ref<SceneObject> downTo_, upTo_, clickTo_, dragTo_;
};

// The object chosen by the last UI press; empty before any.
Ref<SceneObject> selectedUiObject();

} // namespace rt
