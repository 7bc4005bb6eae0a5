/*
 * Keeps the player's coin total in the key store and on screen, reading it from the store at each
 * use instead of holding a copy.
 */
#include "levels/common/Coins.h"

#include <climits>
#include <cstdint>

#include "platform/anim/ClipPlayer.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiText.h"

namespace game {

int addCoins(int total, int coins) {
    // Widened before adding, because signed int overflow is undefined: INT_MAX plus 5 is
    // 2147483652 here and comes back as 2147483647.
    int64_t sum = int64_t{total} + coins;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

int updateCoins(rt::SoundSource& coinsSound, rt::UiText& totalText, int coins) {
    coinsSound.play();
    rt::KeyStore& store = rt::runtime().keyStore();
    int total = addCoins(store.readInt(kTotalCoinsKey, 0), coins);
    totalText.setText(rt::toText(total));
    store.writeInt(kTotalCoinsKey, total);
    return total;
}

void showCoins(rt::UiText& totalText) {
    totalText.setText(rt::toText(rt::runtime().keyStore().readInt(kTotalCoinsKey, 0)));
}

void playCoinClip(rt::SceneObject& coin) {
    coin.requirePart<rt::ClipPlayer>().play();
}

} // namespace game
