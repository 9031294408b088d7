#include "board/NumberText.h"

namespace board {

namespace {
std::u16string digits(std::uint64_t m) {
    std::u16string s;
    do {
        s.insert(s.begin(), static_cast<char16_t>(u'0' + m % 10));
        m /= 10;
    } while (m != 0);
    return s;
}
// Magnitude without overflow for the most negative value.
std::uint64_t magnitude(std::int64_t n) {
    return n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}
}  // namespace

std::u16string plainNumber(std::int64_t n) {
    return (n < 0 ? u"-" : u"") + digits(magnitude(n));
}

std::u16string signedNumber(std::int64_t n) {
    return (n < 0 ? u"-" : u" ") + digits(magnitude(n));
}

}  // namespace board
