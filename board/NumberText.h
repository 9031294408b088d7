#pragma once
// Numbers to and from text: the number box's one reader, and the writers of
// every number the window shows.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace board {

// What a text means as a number, for every handler that reads the number
// box: an optional sign, digits with an optional decimal point, an optional
// exponent; ASCII or full-width, blanks around allowed. Anything else, and a
// number too large for a double, is no number (nullopt); a number too small
// for one reads as 0.
std::optional<double> readNumber(std::u16string_view text);

// Plain decimal text: a minus sign in front of a negative value, no blank,
// never an exponent. A whole value has no point ("7", "-4"); a fraction has
// at most 15 significant digits, shortest form ("3.5", "0.1").
std::u16string plainNumber(double v);

// Decimal digits after one blank, or after a minus sign when negative: the
// time text and the heading's problem number.
std::u16string signedNumber(std::int64_t n);

}  // namespace board
