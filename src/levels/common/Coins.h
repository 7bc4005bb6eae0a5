#pragma once
// The coin counter every level shares: the total lives only in the key store ("TotalCoins").
#include <string>

namespace rt {
class SceneObject;
class SoundSource;
class UiText;
} // namespace rt

namespace game {

inline const std::string kTotalCoinsKey = "TotalCoins";

// total + coins, held at the ends of int instead of wrapping.
int addCoins(int total, int coins);

// Plays the coin sound, reads the stored total afresh, adds, shows and stores it; returns it.
int updateCoins(rt::SoundSource& coinsSound, rt::UiText& totalText, int coins);

// Shows the stored total (0 when none is stored).
void showCoins(rt::UiText& totalText);

// The coin icon's default clip, played at every gain.
void playCoinClip(rt::SceneObject& coin);

} // namespace game
