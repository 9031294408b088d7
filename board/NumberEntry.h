#pragma once
// Reading what the player typed into the number box.
#include <optional>
#include <string>

namespace board {

// The text with blanks (ASCII and ideographic) trimmed and full-width
// digits, signs and points folded to ASCII; nullopt when any other
// non-ASCII character remains.
std::optional<std::string> foldNumberText(const std::u16string& text);

// The one reader of the number box: a finite decimal number (sign, digits,
// point, exponent), else nullopt. Letters, empty text, "nan", "inf" and
// overflow are not numbers; a number too small for a double reads as 0.
std::optional<double> decimalNumber(const std::u16string& text);

// Plain decimal text of a finite double: no blank, no exponent, no point
// for a whole value ("7", "-4"); a fraction with at most 15 significant
// digits, shortest form ("3.5", "0.1").
std::u16string plainDecimal(double v);

}  // namespace board
