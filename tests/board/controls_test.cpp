// The number controls and the panel toggles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "board/NumberText.h"
#include "tests/board/Game.h"

namespace {

// Names the four stepping buttons so each table row can say which handler it presses.
enum Button { Up1, Down1, Up10, Down10 };

void press(Form1& f, Button b) {
    switch (b) {
        case Up1: f.Command3_Click(); break;
        case Down1: f.Command4_Click(); break;
        case Up10: f.Command5_Click(); break;
        case Down10: f.Command6_Click(); break;
    }
}

// Each row runs on a fresh window. Traced rows: "91" plus 10 is 101, shown as 1, while "90" plus
// 10 is exactly 100 and stays. "150" minus 1 stays at 149, above 100. The full-width "７" reads as
// 7, so Up10 gives "17". In the rows listed, text such as "abc", "nan" or "0x10" gives 1 on an up
// button and 100 on a down button.
TEST(NumberControls, SteppingTable) {
    struct Case {
        std::u16string text;
        Button button;
        std::u16string result;
    };
    const Case cases[] = {
        {u"100", Up1, u"1"},
        {u"99", Up1, u"100"},
        {u"1", Down1, u"100"},
        {u"2", Down1, u"1"},
        {u"91", Up10, u"1"},
        {u"90", Up10, u"100"},
        {u"95", Up10, u"1"},
        {u"10", Down10, u"100"},
        {u"11", Down10, u"1"},
        {u"1", Down10, u"100"},
        {u"5", Down10, u"100"},
        {u"150", Up1, u"1"},
        {u"150", Up10, u"1"},
        {u"150", Down1, u"149"},
        {u"150", Down10, u"140"},
        {u"0", Up1, u"1"},
        {u"0", Up10, u"10"},
        {u"0", Down1, u"100"},
        {u"0", Down10, u"100"},
        {u"-5", Up1, u"-4"},
        {u"-5", Up10, u"5"},
        {u"2.5", Up1, u"3.5"},
        {u"2.5", Down10, u"100"},
        {u"50.25", Down10, u"40.25"},
        {u" 7 ", Up1, u"8"},
        {u"７", Up10, u"17"},
        {u"１００", Up1, u"1"},
        {u"1e1", Up1, u"11"},
        {u"", Up1, u"1"},
        {u"", Down1, u"100"},
        {u"abc", Up10, u"1"},
        {u"abc", Down10, u"100"},
        {u"nan", Up1, u"1"},
        {u"inf", Down1, u"100"},
        {u"-inf", Up1, u"1"},
        {u"1e999", Down10, u"100"},
        {u"0x10", Up1, u"1"},
        {u"1.2.3", Up1, u"1"},
        {u".", Down1, u"100"},
        {u"1e20", Down1, u"100000000000000000000"},
        // Fractions as a person typed them: at most 15 significant digits.
        {u"1.1", Down1, u"0.1"},
        {u"20.1", Down10, u"10.1"},
        {u"-1.3", Up1, u"-0.3"},
        {u"0.1", Up1, u"1.1"},
        {u"-0.5", Up1, u"0.5"},
        {u"5.55", Up1, u"6.55"},
        {u"1e-5", Up1, u"1.00001"},
        {u"0.3", Up10, u"10.3"},
        {u"42", Up1, u"43"},
        {u"42.0", Up1, u"43"},
        {u"1.23456789012345678", Up1, u"2.23456789012346"},
        {u"2.0000000000000004", Up1, u"3"},
        {u"-0.9999999999999999", Up1, u"0.000000000000000111022302462516"},
        {u"12345678901234567", Down1, u"12345678901234568"},
    };
    for (const auto& c : cases) {
        FakeSystem sys;
        Form1 f(sys);
        f.Text1.setText(c.text);
        press(f, c.button);
        // The box text may hold full-width characters, so it is turned into UTF-8 for the failure
        // message.
        EXPECT_EQ(f.Text1.text(), c.result) << utf8(c.text) << " button " << c.button;
    }
}

// After 100 presses of +1 the box reads "1". From there, ten +10 presses show 11, 21, up to 91 on
// the ninth, and then 1 on the tenth, because 91 + 10 passes 100.
TEST(NumberControls, WholeCirclesReturnToOne) {
    FakeSystem sys;
    Form1 f(sys);
    for (int k = 0; k < 100; ++k) f.Command3_Click();
    EXPECT_EQ(f.Text1.text(), u"1");
    std::vector<std::u16string> seen;
    for (int k = 0; k < 10; ++k) {
        f.Command5_Click();
        seen.push_back(f.Text1.text());
    }
    EXPECT_EQ(seen.front(), u"11");
    EXPECT_EQ(seen[8], u"91");
    EXPECT_EQ(seen.back(), u"1");
    // One press of -1 for each of the 100 values goes once round the circle back to "1".
    for (int k = 0; k < 100; ++k) f.Command4_Click();
    EXPECT_EQ(f.Text1.text(), u"1");
}

// Command7 takes its number from the system's rnd, not from the box. The rows fix the mapping: 0
// gives 1, 0.5 gives 51, 0.999 gives 100, and the largest float below 1 gives 100.
TEST(NumberControls, RandomButtonInSinglePrecision) {
    const float belowOne = std::nextafter(1.0f, 0.0f);
    // A value just below k/100 whose single-precision product is exactly k.
    float justBelow = 0;
    int k = 0;
    // For each candidate, this steps the float nearest cand/100 down until its exact double
    // product with 100 falls below cand. It then keeps the first r whose float product still
    // rounds up to cand. For that r, a double product would truncate to cand - 1, but the expected
    // text is cand + 1, so the button must multiply in single precision.
    for (int cand = 1; cand < 100 && k == 0; ++cand) {
        float r = static_cast<float>(cand / 100.0);
        while (static_cast<double>(r) * 100.0 >= cand) r = std::nextafter(r, 0.0f);
        if (r * 100.0f == static_cast<float>(cand)) {
            justBelow = r;
            k = cand;
        }
    }
    // If no candidate from 1 to 99 has that property, the test stops here rather than checking an
    // empty row.
    ASSERT_NE(k, 0);
    const std::u16string kPlusOne = board::plainNumber(k + 1);
    struct Case {
        float r;
        std::u16string shown;
    };
    // 0.01f shows the same effect at k = 1. Its float product with 100 rounds to exactly 1, so the
    // box shows "2".
    const Case cases[] = {{0.0f, u"1"},  {belowOne, u"100"}, {justBelow, kPlusOne},
                          {0.5f, u"51"}, {0.999f, u"100"},   {0.01f, u"2"}};
    FakeSystem sys;
    Form1 f(sys);
    for (const auto& c : cases) {
        sys.draws.push_back(c.r);
        f.Text1.setText(u"zz");  // the button does not read the box
        f.Command7_Click();
        EXPECT_EQ(f.Text1.text(), c.shown) << c.r;
    }
}

// With a game running, none of the five number buttons touches the game. The placed cell, the miss
// box, the time box, the running timer and the problem title all stay as they were.
TEST(NumberControls, NoneTouchesAGameInProgress) {
    FakeSystem sys;
    Form1 f(sys);
    f.Form_Load();
    setProblem(f, 1);
    // One tick moves the time box off its set-up value before the buttons are pressed, so any
    // change to it would show.
    f.Timer1_Timer();
    pickTile(f, 0);
    f.Label19_Click(3);
    const auto grid = f.Label19[3].caption();
    const auto misses = f.Text2.text();
    const auto time = f.Text3.text();
    f.Command3_Click();
    f.Command4_Click();
    f.Command5_Click();
    f.Command6_Click();
    f.Command7_Click();
    EXPECT_EQ(f.Label19[3].caption(), grid);
    EXPECT_EQ(f.Text2.text(), misses);
    EXPECT_EQ(f.Text3.text(), time);
    EXPECT_EQ(f.Timer1.interval(), 1000);
    EXPECT_EQ(f.Label2.caption(), u"ことわざ 第 1問");
    // Beeps equal the misses made, so none of the number buttons beeped.
    EXPECT_EQ(sys.beeps, f.otetsuki);
}

TEST(Panels, TogglesFromStart) {
    // Each toggle pressed twice in turn on one window; the explanation hides
    // the how-to-play button while it is shown.
    struct Toggle {
        const char* name;
        // Member pointers let one loop press each button and read its panel and caption on the
        // same window, in the order listed.
        void (Form1::*press)();
        forms::Label Form1::*panel;
        forms::CommandButton Form1::*button;
        // This is false where the first press hides a panel that starts shown, and true for the
        // explanation, which the first press shows.
        bool shownAfterFirst;
        std::u16string captionAfterFirst, captionAfterSecond;
    };
    const Toggle toggles[] = {
        {"reading", &Form1::Command9_Click, &Form1::Label20, &Form1::Command9, false, u"読み",
         u"読みを消す"},
        {"how to play", &Form1::Command8_Click, &Form1::Label11, &Form1::Command8, false, u"遊び方",
         u"遊び方を消す"},
        {"explanation", &Form1::Command10_Click, &Form1::Label21, &Form1::Command10, true,
         u"解説を消す", u"解\u3000説"},
    };
    FakeSystem sys;
    Form1 f(sys);
    for (const Toggle& t : toggles) {
        SCOPED_TRACE(t.name);
        // Only the explanation hides or shows Command8, so only its pass checks the how-to-play
        // button.
        const bool explanation = t.panel == &Form1::Label21;
        (f.*t.press)();
        EXPECT_EQ((f.*t.panel).visible(), t.shownAfterFirst);
        EXPECT_EQ((f.*t.button).caption(), t.captionAfterFirst);
        if (explanation) {
            EXPECT_FALSE(f.Command8.visible());
        }
        (f.*t.press)();
        EXPECT_EQ((f.*t.panel).visible(), !t.shownAfterFirst);
        EXPECT_EQ((f.*t.button).caption(), t.captionAfterSecond);
        if (explanation) {
            EXPECT_TRUE(f.Command8.visible());
            EXPECT_TRUE(f.Label11.visible());
        }
    }
    // Toggling panels never beeps.
    EXPECT_EQ(sys.beeps, 0);
}

// Setting up a problem keeps an open explanation open, now with the new problem's text. It shows
// the help again if it was hidden. It hides the reading and puts its button caption back.
TEST(Panels, AcrossSetUps) {
    FakeSystem sys;
    Form1 f(sys);
    f.Form_Load();
    f.Command10_Click();
    setProblem(f, 3);
    EXPECT_TRUE(f.Label21.visible());
    // The caption carries a 12-unit prefix before the text. Problem 3 uses kai[2], so kai counts
    // from 0 while problems count from 1.
    EXPECT_EQ(f.Label21.caption().substr(12), f.kai[2]);
    EXPECT_EQ(f.Command10.caption(), u"解説を消す");
    EXPECT_FALSE(f.Command8.visible());
    // Closing the explanation makes Command8 visible again for the help checks below.
    f.Command10_Click();

    f.Command8_Click();  // hides the help, leaves "遊び方"
    ASSERT_FALSE(f.Label11.visible());
    setProblem(f, 4);
    EXPECT_TRUE(f.Label11.visible());
    EXPECT_EQ(f.Command8.caption(), u"遊び方");
    f.Command8_Click();
    EXPECT_FALSE(f.Label11.visible());

    f.Command9_Click();
    ASSERT_TRUE(f.Label20.visible());
    // Problem 4 reads yomi[3], with the same offset of one as kai.
    EXPECT_EQ(f.Label20.caption(), f.yomi[3]);
    setProblem(f, 5);
    EXPECT_FALSE(f.Label20.visible());
    EXPECT_EQ(f.Command9.caption(), u"読み");
}

}  // namespace
