#pragma once
// Seedable random numbers: the same seed gives the same game.
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(std::uint32_t seed = 1) : generator_(seed) {}
    // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float value() { return Range(0.0f, 1.0f); }

  private:
    std::mt19937 generator_;
};

}  // namespace engine
