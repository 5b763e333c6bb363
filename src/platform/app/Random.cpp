#include "platform/app/Random.h"

#include <algorithm>

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Computed in 64 bits: the span of two ints may not fit in one.
    std::uniform_int_distribution<long long> distribution(minInclusive,
                                                          static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(distribution(generator_));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive)
        std::swap(minInclusive, maxInclusive);
    std::uniform_real_distribution<float> distribution(minInclusive, maxInclusive);
    return std::min(distribution(generator_), maxInclusive);
}

}  // namespace engine
