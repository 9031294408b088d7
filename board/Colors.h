#pragma once
#include "forms/Color.h"

namespace board {
// Grey marks a cell still to fill; it is the only test of emptiness.
inline constexpr forms::Color kGrey{192, 192, 192};
inline constexpr forms::Color kWhite{255, 255, 255};
inline constexpr forms::Color kLightBlue{192, 192, 255};
}  // namespace board
