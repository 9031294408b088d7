#pragma once
// The game's random source: the same sequence in every run, never seeded
// from the clock.
#include <cstdint>
#include <random>

namespace forms {

class RandomSource {
public:
    // 24 random bits scaled into [0, 1): exact in single precision, so the
    // result can never round up to 1.0.
    float next() {
        const auto bits = static_cast<std::uint32_t>(engine_()) >> 8;
        return static_cast<float>(bits) * 0x1p-24f;
    }

private:
    std::mt19937 engine_;  // default seed
};

}  // namespace forms
