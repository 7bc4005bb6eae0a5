/*
 * Gives a new sticker 0.2 s to touch HairCollider, which turns its tag from Player to done; the
 * delayed check then destroys it if the tag is still Player, and a press destroys it under either
 * tag.
 */
#include "levels/kitchen/Level3N/decoPrefabe.h"

#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"

namespace game {

void decoPrefabe::onBegin() {
    startRoutine(waittt());
}

rt::Routine decoPrefabe::waittt() {
    co_await rt::WaitSeconds{0.2f};
    if (object().compareTag("Player")) rt::runtime().destroy(object());
}

void decoPrefabe::onOverlapBegin(rt::SceneObject& other) {
    if (object().compareTag("Player") && other.name == "HairCollider") object().setTag("done");
}

// A tap takes a placed sticker off again.
void decoPrefabe::onPress() {
    rt::runtime().destroy(object());
}

void decoPrefabe::describe(rt::Schema& s) {
    s.routine("waittt", &decoPrefabe::waittt);
}

} // namespace game
