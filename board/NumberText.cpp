// Numbers to and from text: reading the number box, writing numbers plainly.
#include "board/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace board {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; }

// The text with blanks (ASCII and ideographic) trimmed and full-width
// digits, signs and points folded to ASCII; nullopt when any other
// non-ASCII character remains.
std::optional<std::string> folded(std::u16string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    std::string out;
    for (std::size_t i = b; i < e; ++i) {
        char16_t c = text[i];
        if (c >= u'\uFF01' && c <= u'\uFF5E') c = static_cast<char16_t>(c - 0xFEE0);  // full width
        if (c == u'\u2212') c = u'-';                                                 // minus sign
        if (c >= 0x80 || c < 0x20) return std::nullopt;
        out.push_back(static_cast<char>(c));
    }
    return out;
}

// Whether t is sign? digits [. digits] [e sign? digits], with at least one
// digit before the exponent.
bool wellFormed(const std::string& t) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i - start;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == t.size();
}

// For a well-formed number out of a double's range: whether it lies below
// the smallest one (it then reads as 0) rather than above the largest.
// Decided by the power of ten of its first significant digit.
bool tooSmall(const std::string& t) {
    std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    std::size_t intDigits = 0;
    while (i + intDigits < t.size() && t[i + intDigits] >= '0' && t[i + intDigits] <= '9')
        ++intDigits;
    long long power = 0;
    bool found = false;
    for (std::size_t k = 0; k < intDigits && !found; ++k) {
        if (t[i + k] != '0') {
            power = static_cast<long long>(intDigits - 1 - k);
            found = true;
        }
    }
    std::size_t j = i + intDigits;
    if (j < t.size() && t[j] == '.') {
        for (long long place = -1; ++j < t.size() && t[j] >= '0' && t[j] <= '9'; --place) {
            if (!found && t[j] != '0') {
                power = place;
                found = true;
            }
        }
    }
    long long exponent = 0;
    if (j < t.size() && (t[j] == 'e' || t[j] == 'E')) {
        ++j;
        const bool negative = j < t.size() && t[j] == '-';
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        for (; j < t.size(); ++j) exponent = std::min(exponent * 10 + (t[j] - '0'), 1000000LL);
        if (negative) exponent = -exponent;
    }
    return power + exponent < 0;
}

std::u16string widened(std::string_view s) {
    std::u16string out;
    for (char c : s) out.push_back(static_cast<char16_t>(c));
    return out;
}

std::u16string digits(std::uint64_t m) {
    std::u16string s;
    do {
        s.insert(s.begin(), static_cast<char16_t>(u'0' + m % 10));
        m /= 10;
    } while (m != 0);
    return s;
}

}  // namespace

std::optional<double> readNumber(std::u16string_view text) {
    const auto s = folded(text);
    if (!s || !wellFormed(*s)) return std::nullopt;
    const std::string& t = *s;
    const char* first = t.data() + (t[0] == '+' ? 1 : 0);  // from_chars takes no '+'
    double v = 0;
    const auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), v);
    if (ec == std::errc::result_out_of_range && tooSmall(t)) return t[0] == '-' ? -0.0 : 0.0;
    if (ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::u16string plainNumber(double v) {
    if (v == 0) v = 0;  // no "-0"
    char buf[400];
    if (v == std::trunc(v)) {
        const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        if (ec != std::errc()) return {};
        return widened(std::string_view(buf, static_cast<std::size_t>(ptr - buf)));
    }
    // A fraction: 15 significant digits are what a double carries reliably,
    // so 1.1 - 1 reads "0.1", not "0.10000000000000009". Written without an
    // exponent, trailing zeros dropped.
    const auto [ptr, ec] =
        std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    if (ec != std::errc()) return {};
    const std::string_view sci(buf, static_cast<std::size_t>(ptr - buf));
    const std::size_t e = sci.find('e');
    int exponent = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                    exponent);
    std::string mantissa;
    for (char c : sci.substr(0, e))
        if (c >= '0' && c <= '9') mantissa.push_back(c);
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

    std::string text = v < 0 ? "-" : "";
    const long point = exponent + 1L;  // digits before the decimal point
    const long count = static_cast<long>(mantissa.size());
    if (point <= 0) {
        text += "0." + std::string(static_cast<std::size_t>(-point), '0') + mantissa;
    } else if (point >= count) {
        text += mantissa + std::string(static_cast<std::size_t>(point - count), '0');
    } else {
        text += mantissa.substr(0, static_cast<std::size_t>(point)) + "." +
                mantissa.substr(static_cast<std::size_t>(point));
    }
    return widened(text);
}

std::u16string signedNumber(std::int64_t n) {
    // Magnitude without overflow for the most negative value.
    const std::uint64_t m =
        n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    return (n < 0 ? u"-" : u" ") + digits(m);
}

}  // namespace board
