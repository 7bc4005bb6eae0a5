#pragma once
// A nail-art grid item held by the finger: its preview shows the item while the item stays in
// its grid. Both nail-art drag components (Drag2, and Level2Drag on a grid item) run it.

namespace rt {
class SceneObject;
}

namespace game {

class Level2Manager;

// The press: the preview takes the item (its name is its index, its parent's name its kind),
// the scroll view stops and the hand's slot of that kind shows. A name that is no index of the
// kind's sprites picks nothing and says so in one line.
void pickGridItem(Level2Manager& c, rt::SceneObject& item, rt::SceneObject& preview);
// The release: the scroll view scrolls again, the preview takes no contacts, and a slot that
// was not applied (tag "9") hides again.
void dropGridItem(Level2Manager& c, const rt::SceneObject& item);

} // namespace game
