/*
 * Reads the stored grade once at begin and applies it to the object through whichever arrays are
 * filled. Each aspect is checked on its own, so a short array skips only itself. InitSetup is also
 * published to the schema.
 */
#include "shell/behaviours/GradeControl.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/IndexName.h"

namespace game {

void GradeControl::onBegin() {
    InitSetup();
}

bool GradeControl::uses(std::size_t size, const char* what) const {
    // Size is tested first, so an array left empty on purpose never reaches hasEntries.
    return size > 0 && hasEntries(*this, "grade", grade, {{what, size}});
}

void GradeControl::InitSetup() {
    grade = rt::runtime().keyStore().readInt("Grade", 0);
    // Clamped so that a negative grade cannot turn into a huge index; uses still checks the
    // unclamped value.
    const auto g = static_cast<std::size_t>(grade < 0 ? 0 : grade);
    if (uses(mySprs.size(), "mySprs")) ExtensionMethods::SetSprite(object(), mySprs[g], 100, true);
    if (uses(myPoses.size(), "myPoses")) object().setPosition(myPoses[g]->position());
    if (uses(isVisible.size(), "isVisible")) object().setActive(isVisible[g]);
    if (uses(isEnable.size(), "isEnable")) ExtensionMethods::EnableDrag(object(), isEnable[g]);
    if (uses(myClrs.size(), "myClrs")) object().requirePart<rt::UiImage>().setColor(myClrs[g]);
    if (uses(objs.size(), "objs")) {
        // All go off first, so that only the grade's entry is left showing.
        ExtensionMethods::Active(objs, false);
        objs[g]->setActive(true);
    }
}

void GradeControl::describe(rt::Schema& s) {
    using C = GradeControl;
    s.field("isVisible", &C::isVisible)
        .field("isEnable", &C::isEnable)
        .field("mySprs", &C::mySprs)
        .field("myPoses", &C::myPoses)
        .field("objs", &C::objs)
        .field("myClrs", &C::myClrs)
        .field("grade", &C::grade);
    s.method("InitSetup", &C::InitSetup);
}

} // namespace game
