#pragma once
// A recording stand-in for the platform's beep and random source.
#include <deque>

#include "board/Form1.h"

struct FakeSystem : forms::System {
    int beeps = 0;
    std::deque<float> draws;  // values rnd() hands out, in order; 0 when empty
    void beep() override { ++beeps; }
    float rnd() override {
        if (draws.empty()) return 0.0f;
        float r = draws.front();
        draws.pop_front();
        return r;
    }
};
