#pragma once
// The world pointer hooks. In the press frame the front hit area under the pointer chooses the
// pressed object; it alone gets onPress, onDragMove in every later frame while held, and
// onRelease in the release frame wherever the pointer is then.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/RuntimeService.h"

namespace rt {

class SceneObject;

class PointerDispatch : public RuntimeService {
public:
    // The object of the current press, or empty.
    SceneObject* pressedObject() const { return pressed_.get(); }

    // The object whose hit area is in front at a world point, or null. Front is the higher
    // sorting order of the nearest sprite (none is behind all); on a tie an ancestor beats its
    // descendants, then the later object in tree order wins.
    static SceneObject* objectAt(Vec2 world);

    void pointerPhase() override;

private:
    Ref<SceneObject> pressed_;
};

} // namespace rt
