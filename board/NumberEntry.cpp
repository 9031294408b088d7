/*
 * Reads the number box text. foldNumberText trims blanks at both ends and folds full-width ASCII
 * forms to ASCII. problemNumber accepts only plain digits naming 1 to 100, while decimalNumber
 * checks the full decimal grammar before from_chars parses it. plainDecimal writes a double back
 * in fixed notation.
 */
#include "board/NumberEntry.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace board {

namespace {
// Only blanks at either end are trimmed; an inner space survives folding and is then rejected by
// either parser as a non-digit.
bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; }
}  // namespace

std::optional<std::string> foldNumberText(const std::u16string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    std::string out;
    for (std::size_t i = b; i < e; ++i) {
        char16_t c = text[i];
        // Subtracting 0xFEE0 maps U+FF01-U+FF5E onto 0x21-0x7E; for example, full-width '5'
        // (U+FF15) becomes 0x35. Full-width letters fold too.
        if (c >= u'\uFF01' && c <= u'\uFF5E') c = static_cast<char16_t>(c - 0xFEE0);  // full width
        if (c == u'\u2212') c = u'-';  // minus sign
        if (c >= 0x80 || c < 0x20) return std::nullopt;
        out.push_back(static_cast<char>(c));
    }
    return out;
}

std::optional<int> problemNumber(const std::u16string& text) {
    const auto s = foldNumberText(text);
    // Capping at nine digits keeps n at or below 999999999, within int. Signs and points are
    // rejected, and leading zeros pass, so "007" reads as 7.
    if (!s || s->empty() || s->size() > 9) return std::nullopt;
    int n = 0;
    for (char c : *s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > 100) return std::nullopt;
    return n;
}

std::optional<double> decimalNumber(const std::u16string& text) {
    const auto s = foldNumberText(text);
    if (!s) return std::nullopt;
    // sign? digits [. digits] [e sign? digits] — at least one digit in the mantissa
    std::size_t i = 0;
    const std::string& t = *s;
    auto digits = [&] {
        std::size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i - start;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // Rejects ".", "+" and "e5"; "5." and ".5" pass.
    if (mantissa == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits() == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;

    // t is non-empty here because the mantissa had at least one digit.
    const char* first = t.data() + (t[0] == '+' ? 1 : 0);  // from_chars takes no '+'
    double v = 0;
    const auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), v);
    if (ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::u16string plainDecimal(double v) {
    // -0.0 compares equal to 0, and the assignment replaces it with +0.
    if (v == 0) v = 0;  // no "-0"
    // Fixed output of any finite double fits: the largest has 309 integer digits.
    char buf[400];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    std::u16string out;
    // A conversion error yields the empty string.
    if (ec != std::errc()) return out;
    for (const char* p = buf; p != ptr; ++p) out.push_back(static_cast<char16_t>(*p));
    return out;
}

}  // namespace board
