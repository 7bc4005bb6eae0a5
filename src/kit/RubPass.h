#pragma once
// The rub that wipes spots away or paints them in, written once for the rub tools and the
// cleaning managers. Spots are objects with a UiGroup whose alpha shows how much of them is
// there; the runtime clamps the alphas, so the sums read the real share.
#include <functional>
#include <vector>

#include "platform/core/Ref.h"

namespace rt {
class SceneObject;
}

namespace game {
class EyeBlinkControl;
}

namespace game::RubPass {

using Objects = std::vector<rt::Ref<rt::SceneObject>>;

struct Rule {
    // Plus: a spot is taken while its alpha is below 1 and gains `change`; otherwise it is taken
    // while above 0 and loses it.
    bool plus = false;
    // A taken spot is touched when it lies strictly nearer than this.
    float reach = 0;
    float change = 0;
    // Added to the partner of the same index of a touched spot (signed).
    float partnerChange = 0;
    // The completion check runs after every taken spot, not only after touched ones.
    bool checkEachTaken = false;
    // Partners that are unset or past the end of the list are skipped; otherwise they fault.
    bool skipMissingPartners = false;
};

struct Hooks {
    // A taken spot, with its index and distance (trace lines).
    std::function<void(int, float)> taken;
    // A touched spot, before its alpha changes (particles, eyes).
    std::function<void(rt::SceneObject&)> touched;
    // After each touched spot's progress is written (a part that follows the progress).
    std::function<void(float)> progressed;
    // The completion check; true when it completed the step, which ends the pass.
    std::function<bool()> complete;
};

// A rub tool's rule: the partner of a touched spot moves the other way.
Rule opposite(bool plus, float reach, float change);

// Eyes shut while a spot is rubbed (those already shut are left), and opened at the end.
void closeEyes(const std::vector<rt::Ref<EyeBlinkControl>>& eyes);
void openEyes(const std::vector<rt::Ref<EyeBlinkControl>>& eyes);

// The painted share (plus) or the cleaned share of the spots.
float progress(bool plus, const Objects& spots);
// The bar's local scale (p, 1, 1).
void showProgress(rt::SceneObject& bar, float p);
// Between steps: the loader hidden and the bar at (0.01, 1, 1).
void resetBar(rt::SceneObject& loader, rt::SceneObject& bar);

// One pass over the spots in index order, measured from `from`; the progress goes to scaleVal
// and the bar. True when the completion check completed the step.
bool run(const Rule& rule, rt::SceneObject& from, const Objects& spots, const Objects& partners,
         rt::SceneObject& bar, float& scaleVal, const Hooks& hooks);

} // namespace game::RubPass
