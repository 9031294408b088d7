#pragma once
// Reading what the player typed into the number box.
#include <optional>
#include <string>

namespace board {

// The text with blanks (ASCII and ideographic) trimmed and full-width
// digits, signs and points folded to ASCII; nullopt when any other
// non-ASCII character remains.
std::optional<std::string> foldNumberText(const std::u16string& text);

// A whole number 1-100 written as plain digits, else nullopt.
std::optional<int> problemNumber(const std::u16string& text);

// A finite decimal number (sign, digits, point, exponent), else nullopt:
// letters, empty text, "nan", "inf" and overflow are not numbers.
std::optional<double> decimalNumber(const std::u16string& text);

// Plain decimal text of a finite double: no blank, no exponent, no point
// for a whole value ("7", "-4", "3.5").
std::u16string plainDecimal(double v);

}  // namespace board
