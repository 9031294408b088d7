// The stepping and random-number buttons beside the number box.
#include <cmath>

#include "board/Form1.h"
#include "board/NumberText.h"

namespace {
// Steps v by delta, or writes the wrap text when the test catches v. Text
// that is no number also gets the wrap text, so the box ends on 1-100.
template <typename Test>
void step(forms::TextBox& box, Test wraps, const char16_t* wrapText, double delta) {
    const auto v = board::readNumber(box.text());
    if (!v || wraps(*v)) {
        box.setText(wrapText);
    } else {
        box.setText(board::plainNumber(*v + delta));
    }
}
}  // namespace

void Form1::Command3_Click() {
    step(
        Text1, [](double v) { return v >= 100; }, u"1", 1);
}
void Form1::Command4_Click() {
    step(
        Text1, [](double v) { return v <= 1; }, u"100", -1);
}
void Form1::Command5_Click() {
    step(
        Text1, [](double v) { return v >= 91; }, u"1", 10);
}
void Form1::Command6_Click() {
    step(
        Text1, [](double v) { return v <= 10; }, u"100", -10);
}

void Form1::Command7_Click() {
    // Single precision throughout: r*100 may round up to a whole k.
    const float r = system_.rnd();
    const float product = r * 100.0f;
    const float sum = product + 1.0f;
    Text1.setText(board::plainNumber(std::floor(sum)));
}
