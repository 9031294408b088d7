// A long seeded run of random player actions; after each one the window
// must still be in a state the rules can produce.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "board/NumberText.h"
#include "tests/board/Game.h"

namespace {

// Picks one of sixteen fixed texts: plain numbers, out-of-range numbers, signs, decimals,
// exponents, padded and blank texts. With chance 1 in 4 it appends one character from a 0x60-wide
// range, and with chance 1 in 8 one from a 0x100-wide range. This way the number box gets
// malformed input as well as clean input.
std::u16string randomText(std::mt19937& rng) {
    static const std::u16string pool[] = {u"1",   u"100", u"0",      u"101", u"-3",  u"abc",
                                          u"",    u"2.5", u"７",     u"1e3", u"nan", u"99999999999",
                                          u" 42", u"93",  u"\u3000", u"-0"};
    std::u16string s = pool[rng() % std::size(pool)];
    if (rng() % 4 == 0) s.push_back(static_cast<char16_t>(0x20 + rng() % 0x60));
    if (rng() % 8 == 0) s.push_back(static_cast<char16_t>(0x3000 + rng() % 0x100));
    return s;
}

TEST(RandomEvents, InvariantsHoldAfterEveryEvent) {
    FakeSystem sys;
    Form1 f(sys);
    f.Form_Load();
    // A fixed seed replays the same 20000 events on every run, so the event index that
    // SCOPED_TRACE reports for a failure can be reproduced.
    std::mt19937 rng(20261216);
    const std::u16string messages[] = {u"", kLimitNotice, kLossMessage,
                                       u"問題番号は１から１００までの数字を入れてください。"};
    bool laidOut = false;
    for (int event = 0; event < 20000; ++event) {
        // Out of 100, events split as 35 tile picks, 40 cell clicks, 5 set-ups, 3 answer presses,
        // 7 clock ticks and 10 other button presses.
        const auto kind = rng() % 100;
        if (kind < 35) {
            pickTile(f, static_cast<int>(rng() % 9));
        } else if (kind < 75) {
            f.Label19_Click(static_cast<int>(rng() % 81));
        } else if (kind < 80) {
            f.Text1.setText(rng() % 2 ? randomText(rng)
                                      : board::plainNumber(static_cast<int>(1 + rng() % 100)));
            f.Command1_Click();
            // Latches once any set-up has filled the answer layer, and from then on the layer
            // check below is enforced.
            laidOut = laidOut || !f.Label18[0].caption().empty();
        } else if (kind < 83) {
            f.Command2_Click();
        } else if (kind < 90) {
            f.Timer1_Timer();
        } else {
            // Queues one draw, a multiple of 0.001 from 0 to 0.999, for whichever button below
            // consumes it.
            sys.draws.push_back(static_cast<float>(rng() % 1000) / 1000.0f);
            f.Text1.setText(randomText(rng));
            switch (rng() % 8) {
                case 0: f.Command3_Click(); break;
                case 1: f.Command4_Click(); break;
                case 2: f.Command5_Click(); break;
                case 3: f.Command6_Click(); break;
                case 4: f.Command7_Click(); break;
                case 5: f.Command8_Click(); break;
                case 6: f.Command9_Click(); break;
                default: f.Command10_Click(); break;
            }
        }

        SCOPED_TRACE(event);
        if (!f.Text2.text().empty()) {
            // The misses box is either empty or exactly the plain-number form of otetsuki.
            ASSERT_EQ(f.Text2.text(), board::plainNumber(f.otetsuki));
        }
        ASSERT_GE(f.otetsuki, 0);
        const std::u16string& status = f.Label3.caption();
        const bool known =
            std::find(std::begin(messages), std::end(messages), status) != std::end(messages) ||
            status.rfind(u"正解です。時間は", 0) == 0;
        ASSERT_TRUE(known);
        if (laidOut) {
            // Once laid out, cell 1 shows exactly one of its two layers, never both and never
            // neither.
            ASSERT_NE(f.Label19[1].visible(), f.Label18[1].visible());
        }
        for (int i = 0; i < 81; ++i) {
            // A grey cell must always have an answer caption behind it.
            if (f.Label19[i].backColor() == board::kGrey) {
                ASSERT_FALSE(f.Label18[i].caption().empty());
            }
        }
        ASSERT_EQ(f.Command8.visible(), !f.Label21.visible());
        // The clock is either stopped (0) or ticking once a second; no other interval may appear.
        ASSERT_TRUE(f.Timer1.interval() == 0 || f.Timer1.interval() == 1000);
    }
    EXPECT_TRUE(laidOut);
    EXPECT_GT(sys.beeps, 0);
}

}  // namespace
