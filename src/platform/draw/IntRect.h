#pragma once

namespace rt {

// A rectangle of whole pixels; x and y name its top-left pixel, rows counting down.
struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(IntRect, IntRect) = default;
};

} // namespace rt
