#pragma once
#include <functional>
#include <string>

#include "forms/Random.h"
#include "forms/System.h"

struct ca_context;

namespace desktop {

// The desktop's beep; the random source is the game's own.
class DesktopSystem : public forms::System {
public:
    // The desktop's own sound for a bell, from its sound theme.
    static constexpr const char* kBellEvent = "bell-window-system";

    // Plays `eventId` through the desktop's sound library; where that fails,
    // rings `fallback` (the X bell, which many desktops mute).
    explicit DesktopSystem(std::function<void()> fallback = defaultBell,
                           std::string eventId = kBellEvent);
    ~DesktopSystem() override;
    DesktopSystem(const DesktopSystem&) = delete;
    DesktopSystem& operator=(const DesktopSystem&) = delete;

    void beep() override;
    float rnd() override { return random_.next(); }

    static void defaultBell();

private:
    std::string eventId_;
    std::function<void()> fallback_;
    // Made at the first beep, so start-up does not pay for the sound library.
    ca_context* sound_ = nullptr;
    bool soundTried_ = false;
    forms::RandomSource random_;
};

}  // namespace desktop
