#pragma once
#include <array>
#include <cstdint>

// One grid: cells 0-80 row-major (cell i in row i/9, column i%9), then a
// trailing element 81 that is always 1 and never read. Problem grids hold
// 0 for an empty cell; answer grids hold 1-9 everywhere.
using DigitGrid = std::array<std::int16_t, 82>;
