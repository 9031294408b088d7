// Picking a character, placing it, misses, win and loss, showing the answer.
#include <limits>

#include "board/Colors.h"
#include "board/Form1.h"
#include "board/NumberText.h"

namespace {
const std::u16string kLossMessage = u"お手つきを１０回したのでやり直しです。";

// The count stops at the top of its 16-bit range instead of wrapping.
std::int16_t oneMore(std::int16_t n) {
    return n == std::numeric_limits<std::int16_t>::max() ? n : static_cast<std::int16_t>(n + 1);
}

// The window sends only indexes of its arrays; anything else is ignored.
template <typename Array>
bool inside(const Array& controls, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < controls.size();
}
}  // namespace

void Form1::Label16_MouseDown(int index) {
    if (!inside(Label16, index)) return;
    sentaku = static_cast<std::int16_t>(index);
}

void Form1::Label16_Click(int index) {
    if (!inside(Label16, index) || !inside(Label16, sentaku)) return;
    // The tile is the one the mouse went down on, not the one clicked.
    Label17.setCaption(Label16[static_cast<std::size_t>(sentaku)].caption());
}

void Form1::Label19_Click(int index) {
    if (!inside(Label19, index)) return;
    // Before any problem is laid out there is no answer to judge against.
    if (Label18[index].caption().empty()) return;

    Text2.setText(board::plainNumber(otetsuki));
    Text3.setText(jikanmoji);

    if (otetsuki < kMissLimit) {
        forms::Label& cellLabel = Label19[index];
        if (Label18[index].caption() == Label17.caption() &&
            cellLabel.backColor() == board::kGrey) {
            cellLabel.setCaption(Label17.caption());
            cellLabel.setBackColor(board::kWhite);
        } else {
            countMiss();
        }
    }

    nokori = 0;
    for (const auto& c : Label19) {
        if (c.backColor() == board::kGrey) ++nokori;
    }
    if (nokori == 0) {
        jikanmojiset();
        Label3.setCaption(u"正解です。時間は" + jikanmoji + u"でした。");
        Timer1.setInterval(0);
        Text3.setText(u"");
        system_.beep();
    }
}

void Form1::Command2_Click() {
    const bool showPlay = !Label19[1].visible();
    for (std::size_t i = 0; i < Label19.size(); ++i) {
        Label19[i].setVisible(showPlay);
        Label18[i].setVisible(!showPlay);
    }
    countMiss();
}

// A wrong move or a look at the answer: beep, count, and the tenth loses.
void Form1::countMiss() {
    system_.beep();
    otetsuki = oneMore(otetsuki);
    Text2.setText(board::plainNumber(otetsuki));
    if (otetsuki >= kMissLimit) {
        Label3.setCaption(kLossMessage);
        Timer1.setInterval(0);
        Text3.setText(u"");
    }
}
