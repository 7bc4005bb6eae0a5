/*
 * Opens the scene "Level4Part1" on request and registers that handler after the shared ones.
 */
#include "levels/hair/level3/level3.h"

#include "platform/reflect/Schema.h"

namespace game {

void level3::GoTolevel4() {
    openNamedScene("Level4Part1");
}

void level3::describe(rt::Schema& s) {
    describeShared(s);
    s.method("GoTolevel4", &level3::GoTolevel4);
}

} // namespace game
