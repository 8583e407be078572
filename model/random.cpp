/*
 * Passes seeding and drawing to engine_, so the same seed repeats the same draws.
 */
#include "model/random.h"

namespace tandora {

void MtRandom::Seed(std::uint32_t seed) { engine_.seed(seed); }

std::int32_t MtRandom::Draw(std::int32_t n) {
    if (n < 1) return 0;
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(engine_);
}

}  // namespace tandora
