#pragma once
// A picture of the big ad sits in a frame: its parent, with a UiImage of its own and the frame's
// decoration as its second child.

namespace rt {
class SceneObject;
}

namespace game {

// The parent has a UiImage and a second child.
bool hasAdPictureFrame(const rt::SceneObject& picture);
// Whitens the parent's UiImage and shows its second child; a scene fault when the frame lacks either.
void showAdPictureFrame(const rt::SceneObject& picture);

} // namespace game
