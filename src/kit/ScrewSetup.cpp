/*
 * Fills the schema through the shared description of its base class.
 */
#include "kit/ScrewSetup.h"

#include "platform/reflect/Schema.h"

namespace game {

void ScrewSetup::describe(rt::Schema& s) {
    describeShared(s, "Steps");
}

} // namespace game
