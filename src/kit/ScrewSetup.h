#pragma once
// DragGroupTool with its completion events named Steps, its pieces and slots hidden at the start,
// and the screw sounds of a workshop.
#include "kit/DragGroupTool.h"

namespace game {

class ScrewSetup : public DragGroupTool {
public:
    static void describe(rt::Schema& s);

protected:
    bool screwVariant() const override { return true; }
};

} // namespace game
