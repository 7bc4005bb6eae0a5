#pragma once
// Seedable random numbers: PCG32 (XSH-RR, 64-bit state and increment), the same sequence on every
// platform. Game-thread only.
#include <cstdint>

namespace rt {

class Random {
public:
    // Seed 42 on stream 54 is the reference generator's demo sequence.
    static constexpr uint64_t kDefaultSeed = 42;
    static constexpr uint64_t kDefaultStream = 54;

    explicit Random(uint64_t seed = kDefaultSeed, uint64_t stream = kDefaultStream) { reseed(seed, stream); }
    void reseed(uint64_t seed, uint64_t stream = kDefaultStream);

    uint32_t next();
    // In [min, max); min >= max gives min and draws nothing.
    int randomInt(int min, int max);
    // In [min, max], both ends included; min >= max (or a NaN bound) gives min and draws nothing.
    float randomFloat(float min, float max);

    // The mapping randomFloat uses for 24 random bits r: r = 0 gives min, r = 2^24 - 1 gives max.
    static float scale24(uint32_t r, float min, float max);

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

// The process-wide source that game code draws from; seedRandom restarts its sequence.
Random& randomSource();
void seedRandom(uint64_t seed);
// Draws from the process-wide source: an int in [min, max), a float in [min, max].
inline int randomInt(int min, int max) { return randomSource().randomInt(min, max); }
inline float randomFloat(float min, float max) { return randomSource().randomFloat(min, max); }

} // namespace rt
