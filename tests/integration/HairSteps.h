#pragma once
// The steps that scenes/level1.input completes, from the shampoo to the colour, in log order.
#include <string>
#include <vector>

namespace runner::test {

inline const std::vector<std::string> kLevel1Steps = {
    "shampoo done", "shower done",      "towel done",    "maskBrush done", "shower done",  "towel done",
    "dryer done",   "conditioner done", "handRub1 done", "oil done",       "handRub done", "oil done",
    "handRub done", "oil done",         "handRub done",  "steamer done",   "comb done",    "scissor done",
    "grower done",  "straightner done", "spray 4 done"};

} // namespace runner::test
