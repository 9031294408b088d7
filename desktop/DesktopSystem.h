#pragma once
#include <random>

#include "forms/System.h"

namespace desktop {

// The real beep and the game's random source. The source is never seeded
// from the clock: every run draws the same sequence.
class DesktopSystem : public forms::System {
public:
    void beep() override;
    // 24 random bits scaled into [0, 1): exact in single precision, so the
    // result can never round up to 1.0.
    float rnd() override;

private:
    std::mt19937 engine_;  // default seed
};

}  // namespace desktop
