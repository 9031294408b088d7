// The game's random source, without any platform.
#include "forms/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

TEST(RandomSource, SameSequenceEveryRunIn24BitStepsBelowOne) {
    forms::RandomSource first, second;
    float lo = 1, hi = 0;
    for (int k = 0; k < 100000; ++k) {
        const float r = first.next();
        ASSERT_EQ(r, second.next()) << "draw " << k;
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        const float scaled = r * 0x1p24f;
        ASSERT_EQ(scaled, static_cast<float>(static_cast<std::uint32_t>(scaled))) << r;
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    // Spread over the whole range, as a uniform source is.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}
