#pragma once
// The drag tool of a braid salon's brushes, reaching that salon's controller.
#include "levels/hair/BraidBrush.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

template <class Ctrl> class BraidDragTool : public BraidBrush {
public:
    void onBegin() override { begin(); }
    void onPress() override { press(controller()); }
    void onDragMove() override { dragMove(liveInstance(Ctrl::instance)); }
    void onRelease() override { release(controller()); }
    void onFrame() override { frame(); }

private:
    Ctrl* controller() const { return instanceFor(Ctrl::instance, *this, Ctrl::values().className); }
};

} // namespace game
