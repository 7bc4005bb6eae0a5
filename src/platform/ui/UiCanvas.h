#pragma once
// The root of a UI tree: its elements draw in its sorting layer and order, in tree order.
#include <string>

#include "platform/core/ScenePart.h"

namespace rt {

class Schema;

class UiCanvas : public ScenePart {
public:
    const std::string& sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(std::string layer) { sortingLayer_ = std::move(layer); }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    static void describe(Schema& s);

private:
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
};

} // namespace rt
