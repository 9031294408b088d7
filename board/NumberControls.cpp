// The stepping and random-number buttons beside the number box.
#include <cmath>

#include "board/Form1.h"
#include "board/NumberText.h"

namespace {
// Steps the box by delta. From `wrapAt` on, in the step's direction, the
// box wraps to the other end of 1-100 instead; text that is no number
// wraps too, so the box ends on 1-100.
void step(forms::TextBox& box, double delta, double wrapAt) {
    const auto v = board::readNumber(box.text());
    if (!v || (delta > 0 ? *v >= wrapAt : *v <= wrapAt)) {
        box.setText(delta > 0 ? u"1" : u"100");
    } else {
        box.setText(board::plainNumber(*v + delta));
    }
}
}  // namespace

void Form1::Command3_Click() { step(Text1, 1, 100); }
void Form1::Command4_Click() { step(Text1, -1, 1); }
void Form1::Command5_Click() { step(Text1, 10, 91); }
void Form1::Command6_Click() { step(Text1, -10, 10); }

void Form1::Command7_Click() {
    // Single precision throughout: r*100 may round up to a whole k.
    const float r = system_.rnd();
    const float product = r * 100.0f;
    const float sum = product + 1.0f;
    Text1.setText(board::plainNumber(std::floor(sum)));
}
