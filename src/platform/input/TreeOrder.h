#pragma once
// The order in which the scene's objects are walked: the active scene's roots and their
// subtrees in pre-order, then the persistent scene's.

namespace rt {

class SceneObject;

// True when a comes after b in that walk. An ancestor comes before its descendants.
bool laterInTree(const SceneObject& a, const SceneObject& b);

} // namespace rt
