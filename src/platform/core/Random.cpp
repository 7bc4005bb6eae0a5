#include "platform/core/Random.h"

#include <cmath>

namespace rt {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr float kMax24 = 16777215.f; // 2^24 - 1, exact in a float
} // namespace

void Random::reseed(uint64_t seed, uint64_t stream) {
    // As pcg32_srandom_r: the stream picks the (odd) increment, the seed is mixed in between two steps.
    state_ = 0;
    inc_ = (stream << 1) | 1u;
    next();
    state_ += seed;
    next();
}

uint32_t Random::next() {
    uint64_t old = state_;
    state_ = old * kMultiplier + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    auto rot = static_cast<uint32_t>(old >> 59);
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

int Random::randomInt(int min, int max) {
    if (min >= max) return min;
    // The span fits in 32 bits even for the whole int range.
    auto range = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Lemire's nearly divisionless method: the high word of next() * range, rejecting the few
    // low words that would bias it.
    uint64_t m = static_cast<uint64_t>(next()) * range;
    auto low = static_cast<uint32_t>(m);
    if (low < range) {
        uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            m = static_cast<uint64_t>(next()) * range;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(m >> 32));
}

float Random::scale24(uint32_t r, float min, float max) {
    // One operation per statement, so no compiler fuses them (FMA) and every platform rounds alike.
    float t = static_cast<float>(r & 0xFFFFFFu) / kMax24;
    float span = max - min;
    float value;
    if (std::isfinite(span)) {
        float offset = span * t;
        value = min + offset;
    } else {
        // Bounds so far apart that their distance overflows a float.
        double offset = (static_cast<double>(max) - static_cast<double>(min)) * static_cast<double>(t);
        value = static_cast<float>(static_cast<double>(min) + offset);
    }
    // Rounding may step just past a bound; the contract is the closed range.
    if (value < min) value = min;
    if (value > max) value = max;
    return value;
}

float Random::randomFloat(float min, float max) {
    if (!(min < max)) return min;
    return scale24(next() >> 8, min, max);
}

Random& randomSource() {
    static Random source;
    return source;
}

void seedRandom(uint64_t seed) {
    randomSource().reseed(seed);
}

} // namespace rt
