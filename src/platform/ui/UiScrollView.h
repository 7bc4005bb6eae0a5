#pragma once
// A scrolling panel: which directions it scrolls in.
#include "platform/core/ScenePart.h"

namespace rt {

class Schema;

class UiScrollView : public ScenePart {
public:
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }

    static void describe(Schema& s);

private:
    bool horizontal_ = true;
    bool vertical_ = true;
};

} // namespace rt
