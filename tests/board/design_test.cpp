// The window as it is created: places, layers, stacking and exact texts.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/board/FakeSystem.h"

namespace {

using forms::Control;

// Gives c's place in the stacking order. If c is absent, the expectation fails without ending the
// test, and the index equals the order's size, so the comparisons after it still run.
int stackIndex(Form1& f, const Control* c) {
    auto order = f.stackingOrder();
    auto it = std::find(order.begin(), order.end(), c);
    EXPECT_NE(it, order.end());
    return static_cast<int>(it - order.begin());
}

// The cell at row r and column c has left = 360 + 600·c + 120·(c / 3), and top follows the same
// rule by row. For example, index 30 is row 3, column 3: 360 + 1800 + 120 = 2280 on both axes.
// Index 8 is column 8: 360 + 4800 + 240 = 5400.
TEST(Design, GridCellsFollowTheCellRule) {
    FakeSystem sys;
    Form1 f(sys);
    struct Case {
        int index, left, top;
    };
    const Case cases[] = {{0, 360, 360},    {8, 5400, 360},   {72, 360, 5400},
                          {80, 5400, 5400}, {30, 2280, 2280}, {1, 960, 360},
                          {3, 2280, 360},   {27, 360, 2280},  {40, 2880, 2880}};
    for (const auto& c : cases) {
        // Play cells (Label19) and answer cells (Label18) share each rectangle, so one layer
        // covers the other exactly.
        for (const auto* layer : {&f.Label19, &f.Label18}) {
            const auto& cell = (*layer)[c.index];
            EXPECT_EQ(cell.left(), c.left) << c.index;
            EXPECT_EQ(cell.top(), c.top) << c.index;
            EXPECT_EQ(cell.width(), 615);
            EXPECT_EQ(cell.height(), 615);
        }
    }
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(f.Label19[i].border(), forms::Border::Single);
        EXPECT_EQ(f.Label18[i].border(), forms::Border::None);
        EXPECT_EQ(f.Label19[i].backColor(), (forms::Color{255, 255, 255}));
        EXPECT_TRUE(f.Label19[i].visible() && f.Label18[i].visible());
        EXPECT_TRUE(f.Label19[i].caption().empty() && f.Label18[i].caption().empty());
        EXPECT_EQ(f.Label19[i].font(), (forms::Font{forms::FontFamily::Kaisho, 24, true, false}));
    }
}

// Picture5 holds the vertical bars and Picture6 the horizontal ones. Vertical bar 0 sits at 2160
// and bar 1 at 240, so those indices do not run left to right, while the horizontal ones do.
TEST(Design, BlockBarsAndTheirOddIndexOrder) {
    FakeSystem sys;
    Form1 f(sys);
    const int vertical[4] = {2160, 240, 4080, 6000};
    const int horizontal[4] = {240, 2160, 4080, 6000};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.Picture5[i].rect(), (forms::Rect{vertical[i], 240, 135, 5895}));
        EXPECT_EQ(f.Picture6[i].rect(), (forms::Rect{360, horizontal[i], 5655, 135}));
        // No bar has a back colour of its own.
        EXPECT_FALSE(f.Picture5[i].backColor().has_value());
        EXPECT_FALSE(f.Picture6[i].backColor().has_value());
    }
    // Bars cover the 105-twip gaps between blocks.
    EXPECT_EQ(f.Label19[2].left() + 615, f.Picture5[0].left() + 15);
    // Cell 2 is at 1560 and ends at 2175, 15 twips past the bar's left edge at 2160. The bar ends
    // at 2295, 15 twips past cell 3 at 2280, so each bar overlaps both neighbouring cells.
    EXPECT_EQ(f.Picture5[0].left() + 135 - 15, f.Label19[3].left());
}

// Each answer cell comes earlier in the order than its play cell, and every cell comes earlier
// than the bars. The help comes before the explanation, which has the same rectangle, so the
// explanation covers the help when shown.
TEST(Design, StackingPutsPlayOverAnswerBarsOverCellsExplanationOverHelp) {
    FakeSystem sys;
    Form1 f(sys);
    for (int i = 0; i < 81; ++i) {
        EXPECT_LT(stackIndex(f, &f.Label18[i]), stackIndex(f, &f.Label19[i]));
        EXPECT_LT(stackIndex(f, &f.Label19[i]), stackIndex(f, &f.Picture5[0]));
        EXPECT_LT(stackIndex(f, &f.Label19[i]), stackIndex(f, &f.Picture6[0]));
    }
    EXPECT_LT(stackIndex(f, &f.Label11), stackIndex(f, &f.Label21));
    EXPECT_EQ(f.Label11.rect(), f.Label21.rect());
    EXPECT_LT(stackIndex(f, &f.Label1), stackIndex(f, &f.Text1));
    EXPECT_LT(stackIndex(f, &f.Label4), stackIndex(f, &f.Text2));
    // 171 counts 81 play cells, 81 answer cells and 9 tiles, for 210 controls in all.
    auto order = f.stackingOrder();
    // After sorting the pointers, no equal neighbours means no control appears twice.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end()) << "listed twice";
    // 171 array cells and tiles, 8 bars, 18 single labels, 10 buttons, 3 boxes
    EXPECT_EQ(order.size(), 171u + 8 + 18 + 10 + 3);
}

// The tab order holds the 10 buttons, 3 boxes and 8 bars but no label. It runs Command1 to
// Command4, then the boxes and the bars, then Command5 to Command10.
TEST(Design, KeyboardOrderStartsWithTheSetProblemButton) {
    FakeSystem sys;
    Form1 f(sys);
    const std::vector<Control*> expected = {
        &f.Command1,    &f.Command2,    &f.Command3,    &f.Command4,    &f.Text1,
        &f.Text2,       &f.Text3,       &f.Picture5[0], &f.Picture5[1], &f.Picture5[2],
        &f.Picture5[3], &f.Picture6[0], &f.Picture6[1], &f.Picture6[2], &f.Picture6[3],
        &f.Command5,    &f.Command6,    &f.Command7,    &f.Command8,    &f.Command9,
        &f.Command10};
    EXPECT_EQ(f.tabOrder(), expected);
}

// Texts are compared unit by unit, so ASCII spaces and U+3000 ideographic spaces count as
// different. The help is 180 units, with exactly two ASCII spaces and three ideographic ones.
TEST(Design, FixedTextsCodePointForCodePoint) {
    FakeSystem sys;
    Form1 f(sys);
    const std::u16string help = f.Label11.caption();
    ASSERT_EQ(help.size(), 180u);
    EXPECT_EQ(help.substr(0, 7), u"  遊び方\u3000\u3000");
    EXPECT_EQ(std::count(help.begin(), help.end(), u' '), 2);
    EXPECT_EQ(std::count(help.begin(), help.end(), u'\u3000'), 3);
    EXPECT_NE(help.find(u"見つけたら\u3000ことわざ"), std::u16string::npos);
    EXPECT_EQ(help.substr(help.size() - 20), u"解答を見るとお手つきが２回加算されます。");

    // The rules text puts runs of each space kind at fixed offsets: 37 ASCII spaces from offset
    // 14, three ideographic ones from 51, and 10 ASCII ones from 54.
    const std::u16string rules = f.Label6.caption();
    ASSERT_EQ(rules.size(), 132u);
    EXPECT_EQ(rules.substr(0, 14), u"\u3000ミズナラ字盤（全１００問）");
    EXPECT_EQ(rules.substr(14, 37), std::u16string(37, u' '));
    EXPECT_EQ(rules.substr(51, 3), u"\u3000\u3000\u3000");
    EXPECT_EQ(rules.substr(54, 10), std::u16string(10, u' '));
    EXPECT_EQ(rules.substr(64, 6), u"\u3000ルール\u3000\u3000");

    EXPECT_EQ(Form1::kCaption, u"wum59r-jギャラリー\u3000ミズナラ字盤（１００問）");
    EXPECT_EQ(f.Label1.caption(), u"第\u3000\u3000\u3000\u3000問");
    EXPECT_EQ(f.Label4.caption(), u"お手つき回数\u3000\u3000\u3000\u3000回");
    EXPECT_EQ(f.Label5.caption(), u"\u3000選択文字");
    EXPECT_EQ(f.Label8.caption(), u"wum59r-jギャラリー\u3000パズルコーナー");
    EXPECT_EQ(f.Command10.caption(), u"解\u3000説");
    EXPECT_EQ(f.Label15.caption().substr(0, 4), u"メール\u3000");
    EXPECT_EQ(f.Label13.caption().front(), u'\u3000');
    EXPECT_EQ(f.Label13.caption().substr(f.Label13.caption().size() - 2), u"制作");
}

// After Form_Load the problem box reads "1" and the time box shows the start text. Result, tiles
// and pick are empty. The reading and help are shown, while the explanation is hidden.
TEST(Design, FirstSeenState) {
    FakeSystem sys;
    Form1 f(sys);
    f.Form_Load();
    EXPECT_EQ(f.Text1.text(), u"1");
    EXPECT_EQ(f.Text2.text(), u"");
    EXPECT_EQ(f.Text3.text(), u"-1:-1:-1");
    EXPECT_EQ(f.Label2.caption(), u"ことわざ");
    EXPECT_EQ(f.Label3.caption(), u"");
    for (const auto& tile : f.Label16) EXPECT_EQ(tile.caption(), u"");
    EXPECT_EQ(f.Label17.caption(), u"");
    EXPECT_TRUE(f.Label20.visible());
    EXPECT_TRUE(f.Label11.visible());
    EXPECT_FALSE(f.Label21.visible());
    EXPECT_TRUE(f.Command8.visible());
    // The reading panel has no font of its own: it shows the window's.
    EXPECT_EQ(f.Label20.font(), Form1::kFont);
    // The window font is 14.25-point Kaisho, neither bold nor italic. The explanation uses Mincho
    // and the help uses Gothic.
    EXPECT_EQ(Form1::kFont, (forms::Font{forms::FontFamily::Kaisho, 14.25, false, false}));
    EXPECT_EQ(f.Label21.font().family, forms::FontFamily::Mincho);
    EXPECT_EQ(f.Label11.font().family, forms::FontFamily::Gothic);
}

}  // namespace
