// The game clock: load state, the one-second tick and the time text.
#include <limits>

#include "board/Form1.h"
#include "board/NumberText.h"

namespace {
// Quotient rounded toward minus infinity.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
}  // namespace

void Form1::jikanmojiset() {
    const std::int64_t j = jikan;
    const std::int64_t hours = floorDiv(j, 3600);
    const std::int64_t minutes = floorDiv(j, 60) % 60;  // remainder keeps the sign
    const std::int64_t seconds = j % 60;
    jikanmoji = board::signedNumber(hours) + u":" + board::signedNumber(minutes) + u":" +
                board::signedNumber(seconds);
}

void Form1::Form_Load() {
    Timer1.setInterval(0);
    jikan = -1;
    jikanmojiset();
    Text3.setText(jikanmoji);
}

void Form1::Timer1_Timer() {
    // The count stops at the top of its range instead of wrapping.
    if (jikan < std::numeric_limits<std::int32_t>::max()) ++jikan;
    jikanmojiset();
    Text3.setText(jikanmoji);
}
