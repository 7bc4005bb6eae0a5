/*
 * Starts the closing routine on a tick press, opens the scene "level2" on request, and registers
 * these handlers by name after the shared ones.
 */
#include "levels/hair/level2/level2.h"

#include "levels/common/DecorationGrid.h"
#include "platform/reflect/Schema.h"

namespace game {

void level2::tickPress1() {
    startRoutine(tickBtnPress1());
}

// Not a coroutine itself: it passes on the routine that decorationCloses builds.
rt::Routine level2::tickBtnPress1() {
    return decorationCloses(this, decorationLayout(), StageEnd::none);
}

void level2::GoTolevel2() {
    openNamedScene("level2");
}

void level2::describe(rt::Schema& s) {
    describeShared(s);
    s.method("tickPress1", &level2::tickPress1).method("GoTolevel2", &level2::GoTolevel2);
    s.routine("tickBtnPress1", &level2::tickBtnPress1);
}

} // namespace game
