#pragma once
// Twips, the forms layer's measure, as the window's logical pixels.
#include <QRect>

#include "forms/Controls.h"

namespace desktop {

inline constexpr int kTwipsPerPixel = 15;  // 96 dpi

inline QRect toPixels(const forms::Rect& r) {
    return {r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel,
            r.height / kTwipsPerPixel};
}

}  // namespace desktop
