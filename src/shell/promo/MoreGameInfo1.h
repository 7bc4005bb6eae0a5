#pragma once
#include <string>

namespace game {

// One game of the more-games feed.
struct MoreGameInfo1 {
    std::string name;
    std::string img;  // the icon's address
    std::string link; // the store link its slot opens
};

} // namespace game
