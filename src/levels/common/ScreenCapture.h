#pragma once
// The photo buttons' screen read: the whole screen into a screen-sized RGB image that is let go
// at once. Nothing is stored; callers run it in a frame-end wait.

namespace game {

void captureScreenOnce();

} // namespace game
