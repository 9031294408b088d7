// The set-problem button: check the number, fill the tables, reset, lay out.
#include <cmath>
#include <optional>

#include "board/Colors.h"
#include "board/Form1.h"
#include "board/NumberText.h"

namespace {
const std::u16string kLimitNotice = u"お手つきは１０回までです。";
const std::u16string kBadNumber = u"問題番号は１から１００までの数字を入れてください。";
const std::u16string kExplanationHead = u" 解 説\u3000 \u3000\u3000\u3000\u3000\u3000\u3000";

// The problem the box names: a whole number 1-100 as the box's one reader
// sees it, else nullopt.
std::optional<std::int16_t> problemNumber(const std::u16string& text) {
    const auto v = board::readNumber(text);
    if (!v || *v != std::floor(*v) || *v < 1 || *v > 100) return std::nullopt;
    return static_cast<std::int16_t>(*v);
}

// Character k (0-based) of a proverb; a short text yields the empty text.
std::u16string charAt(const std::u16string& s, std::size_t k) {
    return k < s.size() ? s.substr(k, 1) : std::u16string();
}
}  // namespace

void Form1::Command1_Click() {
    // A refused number costs nothing: it is checked before anything changes.
    const auto bangou = problemNumber(Text1.text());
    if (!bangou) {
        Label3.setCaption(kBadNumber);
        return;
    }
    fillTables();
    resetGame();
    layOut(*bangou);
}

void Form1::fillTables() {
    kotoset();
    yomiset();
    kaiset();
    monset();
    monset1();
    monset2();
    monset3();
    monset4();
    monset5();
    monset6();
    monset7();
    koset();
    koset1();
    koset2();
    koset3();
    koset4();
    koset5();
    koset6();
    koset7();
}

// No misses, the limit notice, the clock running from 0.
void Form1::resetGame() {
    otetsuki = 0;
    Text2.setText(board::plainNumber(otetsuki));
    Label3.setCaption(kLimitNotice);
    jikan = 0;
    Timer1.setInterval(kTickMs);
    jikanmojiset();
    Text3.setText(jikanmoji);
}

// Proverb, panels and heading first; the grid then takes its characters
// from the tiles just written.
void Form1::layOut(std::int16_t n) {
    const DigitGrid& problem = *mon[n];
    const DigitGrid& answer = *ko[n];
    const std::u16string& proverb = koto[n - 1];

    for (std::size_t k = 0; k < Label16.size(); ++k) Label16[k].setCaption(charAt(proverb, k));
    Label20.setCaption(yomi[n - 1]);
    Label21.setCaption(kExplanationHead + kai[n - 1]);
    Label2.setCaption(u"ことわざ 第" + board::signedNumber(n) + u"問");

    Label20.setVisible(false);
    Command9.setCaption(u"読み");
    Label11.setVisible(true);
    Label17.setCaption(u"");

    for (auto& bar : Picture6) bar.setBackColor(board::kLightBlue);
    for (auto& bar : Picture5) bar.setBackColor(board::kLightBlue);

    for (auto& c : Label18) c.setVisible(false);
    for (auto& c : Label19) c.setVisible(true);

    // A grid value d stands for the character on tile d - 1.
    auto tileOf = [this](std::int16_t d) {
        return Label16[static_cast<std::size_t>(d - 1)].caption();
    };
    for (std::size_t i = 0; i < Label18.size(); ++i) Label18[i].setCaption(tileOf(answer[i]));
    for (std::size_t i = 0; i < Label19.size(); ++i) {
        if (problem[i] == 0) {
            Label19[i].setBackColor(board::kGrey);
            Label19[i].setCaption(u"");
        } else {
            Label19[i].setCaption(tileOf(problem[i]));
            Label19[i].setBackColor(board::kWhite);
        }
    }
}
