// The random source the window uses: a Mersenne Twister drawing uniformly.
#pragma once

#include <cstdint>
#include <random>

#include "model/ports.h"

namespace tandora {

class MtRandom final : public RandomSource {
public:
    explicit MtRandom(std::uint32_t seed = std::mt19937::default_seed) : engine_(seed) {}

    void Seed(std::uint32_t seed) override;
    // 0 for n below 1, so a bad range cannot reach the distribution.
    std::int32_t Draw(std::int32_t n) override;

private:
    std::mt19937 engine_;
};

}  // namespace tandora
