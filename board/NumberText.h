#pragma once
#include <cstdint>
#include <string>

namespace board {

// Plain decimal digits, a minus sign in front of a negative number.
std::u16string plainNumber(std::int64_t n);

// Decimal digits after one blank, or after a minus sign when negative.
std::u16string signedNumber(std::int64_t n);

}  // namespace board
