#pragma once
// Every colour the window uses, named for how it looks.
#include "forms/Color.h"

namespace board {
// Grey marks a cell still to fill; it is the only test of emptiness.
inline constexpr forms::Color kGrey{192, 192, 192};
inline constexpr forms::Color kWhite{255, 255, 255};
inline constexpr forms::Color kLightBlue{192, 192, 255};
inline constexpr forms::Color kCream{255, 255, 192};
inline constexpr forms::Color kGreen{0, 128, 0};
inline constexpr forms::Color kBrightGreen{0, 192, 0};
inline constexpr forms::Color kPaleGreen{192, 255, 192};
inline constexpr forms::Color kRed{255, 0, 0};
inline constexpr forms::Color kDarkRed{192, 0, 0};
inline constexpr forms::Color kMaroon{128, 0, 0};
inline constexpr forms::Color kPurple{128, 0, 128};
inline constexpr forms::Color kPink{255, 192, 255};
inline constexpr forms::Color kOlive{128, 128, 0};
inline constexpr forms::Color kPaleCyan{192, 255, 255};
inline constexpr forms::Color kTeal{0, 192, 192};
inline constexpr forms::Color kPeriwinkle{128, 128, 255};
}  // namespace board
