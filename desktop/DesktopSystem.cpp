#include "desktop/DesktopSystem.h"

#include <QApplication>

namespace desktop {

void DesktopSystem::beep() { QApplication::beep(); }

float DesktopSystem::rnd() {
    const auto bits = static_cast<std::uint32_t>(engine_()) >> 8;
    return static_cast<float>(bits) * 0x1p-24f;
}

}  // namespace desktop
