#pragma once
// Calls one hook on the scripts of one object: the pointer and overlap hooks reach only the
// object that was pressed or that owns the area, never its parent.
#include "platform/core/SceneScript.h"

namespace rt {

class SceneObject;

// Every enabled, begun script of the object whose class has the hook, in hook order (execution
// order, then part order). Each call runs in the guard; a script switched off by an earlier one
// is skipped.
void deliverHook(SceneObject& object, Hook hook);
void deliverHook(SceneObject& object, Hook hook, SceneObject& other);

} // namespace rt
