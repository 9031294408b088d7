#pragma once

namespace forms {

// What the handlers need of the platform beyond the controls.
class System {
public:
    virtual ~System() = default;
    virtual void beep() = 0;
    // Next value of an unseeded uniform source: single precision, 0 <= r < 1.
    virtual float rnd() = 0;
};

}  // namespace forms
