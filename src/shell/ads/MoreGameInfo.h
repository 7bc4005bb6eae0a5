#pragma once
#include <string>

namespace game {

// One entry of the big-ad feed.
struct MoreGameInfo {
    std::string name;
    std::string potImg;  // portrait picture address
    std::string landImg; // landscape picture address
    std::string link;
    std::string isAdShow;
};

} // namespace game
