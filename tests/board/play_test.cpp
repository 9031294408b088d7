// Picking, placing, misses, win and loss, and the answer button.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/board/Game.h"

namespace {

using board::kGrey;
using board::kWhite;

// Each test gets a fresh window loaded by SetUp, and no problem is set until the test sets one.
struct Play : ::testing::Test {
    FakeSystem sys;
    Form1 f{sys};
    void SetUp() override { f.Form_Load(); }
    // Both finders return the lowest cell index with that back colour, or -1 if no cell has it.
    // Grey marks a cell still to fill.
    int firstGrey() const {
        for (int i = 0; i < 81; ++i)
            if (f.Label19[i].backColor() == kGrey) return i;
        return -1;
    }
    int firstWhite() const {
        for (int i = 0; i < 81; ++i)
            if (f.Label19[i].backColor() == kWhite) return i;
        return -1;
    }
    // Picks tile 0, then clicks the first white cell n times. Each click on a white cell is a miss
    // whatever tile is picked, so otetsuki grows by n.
    void missTimes(int n) {
        pickTile(f, 0);
        for (int k = 0; k < n; ++k) f.Label19_Click(firstWhite());
    }
};

// MouseDown stores the tile index in sentaku, and Click shows the character of the stored tile.
// The second pick clicks tile 6 after pressing on tile 1 and gets tile 1's さ.
TEST_F(Play, TilePickUsesTheTileTheMouseWentDownOn) {
    setProblem(f, 1);
    f.Label16_MouseDown(3);
    f.Label16_Click(3);
    EXPECT_EQ(f.Label17.caption(), u"サ");
    f.Label16_MouseDown(1);
    f.Label16_Click(6);  // the click's own index is not read
    EXPECT_EQ(f.Label17.caption(), u"さ");
    EXPECT_EQ(f.sentaku, 1);
}

// Before any problem the tiles are empty, so a pick shows nothing and stays silent.
TEST_F(Play, TileClickBeforeSetUpLeavesTheBoxEmpty) {
    pickTile(f, 4);
    EXPECT_EQ(f.Label17.caption(), u"");
    EXPECT_EQ(sys.beeps, 0);
}

// Each pass fills exactly one cell and then ticks, until one grey cell is left. So 53 ticks means
// problem 1 starts with 54 empty cells. The final move wins: the message quotes the time shown
// before it, the timer stops, Text3 is cleared and the win gives the only beep.
TEST_F(Play, WholeGameOfProblemOneWon) {
    setProblem(f, 1);
    int ticks = 0;
    while (greyCells(f) > 1) {
        fillAllBut(f, 1, greyCells(f) - 1);
        f.Timer1_Timer();
        ++ticks;
    }
    EXPECT_EQ(sys.beeps, 0);                    // right moves are silent
    EXPECT_EQ(f.Label17.caption().size(), 1u);  // the box keeps the last pick
    const std::u16string lastShown = f.Text3.text();
    fillAllBut(f, 1, 0);
    EXPECT_EQ(greyCells(f), 0);
    EXPECT_EQ(f.nokori, 0);
    EXPECT_EQ(f.Label3.caption(), u"正解です。時間は" + lastShown + u"でした。");
    EXPECT_EQ(lastShown, u" 0: 0: 53");
    EXPECT_EQ(ticks, 53);
    EXPECT_EQ(f.Timer1.interval(), 0);
    EXPECT_EQ(f.Text3.text(), u"");
    EXPECT_EQ(sys.beeps, 1);
    // After the win, each play cell shows the same character as the answer cell beneath it.
    for (int i = 0; i < 81; ++i) EXPECT_EQ(f.Label19[i].caption(), f.Label18[i].caption());
}

// Nine misses stay under the limit, so filling the grid still wins. The time is 0 because no tick
// ran.
TEST_F(Play, WinWithNineMissesShowsNoLossMessage) {
    setProblem(f, 1);
    missTimes(9);
    fillAllBut(f, 1, 0);
    EXPECT_EQ(f.otetsuki, 9);
    EXPECT_EQ(f.Label3.caption(), u"正解です。時間は 0: 0: 0でした。");
}

// Two ticks make the stored time 2 seconds. The ninth miss brings the limit notice, and a tenth,
// wrong tile on an empty cell loses the game.
TEST_F(Play, TenMissesLose) {
    setProblem(f, 1);
    f.Timer1_Timer();
    f.Timer1_Timer();
    const int empty = firstGrey();
    missTimes(9);
    EXPECT_EQ(f.Text2.text(), u"9");
    EXPECT_EQ(f.Label3.caption(), kLimitNotice);
    // Answer value v uses tile v - 1. v % 9 picks tile v when v < 9 and tile 0 when v = 9, never v
    // - 1, so this pick is wrong.
    pickTile(f, answerValue(f, 1, empty) % 9);  // any other tile: no repeats in problem 1
    f.Label19_Click(empty);
    EXPECT_EQ(f.otetsuki, 10);
    EXPECT_EQ(f.Text2.text(), u"10");
    EXPECT_EQ(f.Label3.caption(), kLossMessage);
    EXPECT_EQ(f.Timer1.interval(), 0);
    EXPECT_EQ(f.Text3.text(), u"");
    EXPECT_EQ(f.nokori, greyCells(f));  // the recount still ran
    const int beeps = sys.beeps;

    // Lost: a right pick on an empty cell changes nothing but the boxes.
    const int cell = firstGrey();
    pickTile(f, answerValue(f, 1, cell) - 1);
    f.Label19_Click(cell);
    EXPECT_EQ(f.Label19[cell].backColor(), kGrey);
    EXPECT_EQ(f.otetsuki, 10);
    EXPECT_EQ(sys.beeps, beeps);
    // Text3 was cleared by the loss, yet this click shows jikanmoji again, the text last set at 2
    // seconds.
    EXPECT_EQ(f.Text3.text(), u" 0: 0: 2");  // the stored time text shows again
    EXPECT_EQ(f.Label3.caption(), kLossMessage);
}

// Cell 8 of problem 1 holds サ. Placing さ from tile 1 is a miss and leaves the cell grey, while
// tile 3's サ fills it.
TEST_F(Play, KatakanaTwinIsACharacterOfItsOwn) {
    setProblem(f, 1);
    ASSERT_EQ(f.Label18[8].caption(), u"サ");
    ASSERT_EQ(f.Label19[8].backColor(), kGrey);
    pickTile(f, 1);  // さ
    f.Label19_Click(8);
    EXPECT_EQ(f.otetsuki, 1);
    EXPECT_EQ(f.Label19[8].backColor(), kGrey);
    pickTile(f, 3);  // サ
    f.Label19_Click(8);
    EXPECT_EQ(f.otetsuki, 1);
    EXPECT_EQ(f.Label19[8].caption(), u"サ");
    EXPECT_EQ(f.Label19[8].backColor(), kWhite);
    // The same cell again, now white: a miss even with its own character.
    f.Label19_Click(8);
    EXPECT_EQ(f.otetsuki, 2);
    EXPECT_EQ(sys.beeps, 2);
}

// Problem 93 shows を on tiles 1 and 6, for answer values 2 and 7. Alternating the tiles checks
// that either tile fills a cell of either value without a miss.
TEST_F(Play, RepeatedCharacterOfProblem93AcceptsEitherTile) {
    setProblem(f, 93);
    ASSERT_EQ(f.Label16[1].caption(), u"を");
    ASSERT_EQ(f.Label16[6].caption(), u"を");
    int tile = 1;
    int placed = 0;
    for (int i = 0; i < 81; ++i) {
        const int v = answerValue(f, 93, i);
        if (f.Label19[i].backColor() != kGrey || (v != 2 && v != 7)) continue;
        pickTile(f, tile);
        tile = tile == 1 ? 6 : 1;  // alternate, so both tiles meet both values
        f.Label19_Click(i);
        EXPECT_EQ(f.Label19[i].caption(), u"を");
        ++placed;
    }
    EXPECT_GE(placed, 4);
    EXPECT_EQ(f.otetsuki, 0);
}

// Clicking an empty cell before picking any tile counts as a miss and beeps.
TEST_F(Play, EmptySelectionIsAMiss) {
    setProblem(f, 1);
    f.Label19_Click(firstGrey());
    EXPECT_EQ(f.otetsuki, 1);
    EXPECT_EQ(sys.beeps, 1);
}

// After the win every cell is white. Each click below ten misses counts a miss with a beep, then
// the win check beeps again: 1 + 2 = 3 beeps after the first click, and 3 + 2·9 = 21 after nine
// more.
TEST_F(Play, ClicksAfterAWin) {
    setProblem(f, 1);
    f.Timer1_Timer();
    fillAllBut(f, 1, 0);
    ASSERT_EQ(sys.beeps, 1);
    const std::u16string win = u"正解です。時間は 0: 0: 1でした。";
    ASSERT_EQ(f.Label3.caption(), win);

    f.Label19_Click(0);  // every cell is white now: a miss, then the win again
    EXPECT_EQ(sys.beeps, 3);
    EXPECT_EQ(f.otetsuki, 1);
    EXPECT_EQ(f.Label3.caption(), win);
    EXPECT_EQ(f.Text3.text(), u"");
    for (int k = 2; k <= 10; ++k) f.Label19_Click(5);
    EXPECT_EQ(f.otetsuki, 10);
    EXPECT_EQ(f.Label3.caption(), win);  // the win message replaces the loss message
    EXPECT_EQ(sys.beeps, 21);
    f.Label19_Click(5);  // with 10 misses: refresh, recount, win alone
    EXPECT_EQ(sys.beeps, 22);
    EXPECT_EQ(f.otetsuki, 10);
}

// Each Command2 press swaps which layer shows and adds a miss with a beep. Set-up resets the
// count, so the first press after it shows "1" again. Presses past ten still count, and each one
// swaps the layers.
TEST_F(Play, AnswerButtonSwapsLayersAndCountsInEveryPhase) {
    // Before any set-up: both layers shown; the first press hides the play layer.
    f.Command2_Click();
    EXPECT_FALSE(f.Label19[0].visible());
    EXPECT_TRUE(f.Label18[0].visible());
    EXPECT_EQ(f.Text2.text(), u"1");
    EXPECT_EQ(sys.beeps, 1);

    setProblem(f, 1);
    const int grey = greyCells(f);
    f.Command2_Click();
    EXPECT_EQ(f.Text2.text(), u"1");
    for (int i = 0; i < 81; ++i) EXPECT_TRUE(f.Label18[i].visible() && !f.Label19[i].visible());
    f.Command2_Click();
    EXPECT_EQ(f.Text2.text(), u"2");
    for (int i = 0; i < 81; ++i) EXPECT_TRUE(!f.Label18[i].visible() && f.Label19[i].visible());
    EXPECT_EQ(greyCells(f), grey);
    EXPECT_EQ(f.Timer1.interval(), 1000);  // below ten the clock runs on

    for (int k = 3; k <= 9; ++k) f.Command2_Click();
    EXPECT_EQ(f.Label3.caption(), kLimitNotice);
    f.Command2_Click();  // the tenth
    EXPECT_EQ(f.Text2.text(), u"10");
    EXPECT_EQ(f.Label3.caption(), kLossMessage);
    EXPECT_EQ(f.Timer1.interval(), 0);
    EXPECT_EQ(f.Text3.text(), u"");
    EXPECT_TRUE(f.Label19[0].visible());  // the layer it showed stays shown
    f.Command2_Click();
    EXPECT_EQ(f.Text2.text(), u"11");
    EXPECT_EQ(f.Label3.caption(), kLossMessage);
    EXPECT_FALSE(f.Label19[0].visible());

    // After a win the tenth press replaces the win message.
    setProblem(f, 1);
    fillAllBut(f, 1, 0);
    for (int k = 1; k <= 9; ++k) f.Command2_Click();
    EXPECT_EQ(f.Label3.caption().substr(0, 5), u"正解です。");
    f.Command2_Click();
    EXPECT_EQ(f.Label3.caption(), kLossMessage);
}

// Misses stop at 32767, the top of the 16-bit otetsuki. This holds for the answer button and for a
// cell click after a win.
TEST_F(Play, MissCountStopsAtTheTopOfItsRange) {
    setProblem(f, 1);
    f.otetsuki = 32766;
    f.Command2_Click();
    f.Command2_Click();
    EXPECT_EQ(f.otetsuki, 32767);
    EXPECT_EQ(f.Text2.text(), u"32767");
    f.otetsuki = 32767;
    setProblem(f, 1);
    fillAllBut(f, 1, 0);
    // This is set again after set-up and filling, because set-up resets the count.
    f.otetsuki = 32767;
    f.Label19_Click(0);
    EXPECT_EQ(f.otetsuki, 32767);
}

// The window never sends such an index; a handler that gets one leaves every
// control as it was.
TEST_F(Play, HandlersIgnoreAnIndexOutsideTheirArray) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* handler;
        int index;
        void (*press)(Form1&, int);
    };
    // Each lambda wraps one handler as a plain function pointer. recorded writes sentaku directly
    // and then clicks tile 0, whose own index the click does not read.
    auto mouseDown = [](Form1& g, int i) { g.Label16_MouseDown(i); };
    auto tileClick = [](Form1& g, int i) { g.Label16_Click(i); };
    auto recorded = [](Form1& g, int i) {  // a tile index that no mouse-down wrote
        g.sentaku = static_cast<std::int16_t>(i);
        g.Label16_Click(0);
    };
    auto cellClick = [](Form1& g, int i) { g.Label19_Click(i); };
    const Case cases[] = {
        {"Label16_MouseDown", -1, mouseDown},
        {"Label16_MouseDown", 9, mouseDown},
        {"Label16_MouseDown", 100000000, mouseDown},
        {"Label16_MouseDown", kMin, mouseDown},
        {"Label16_MouseDown", kMax, mouseDown},
        {"Label16_Click", -1, tileClick},
        {"Label16_Click", 9, tileClick},
        {"Label16_Click", 100000000, tileClick},
        {"Label16_Click", kMin, tileClick},
        {"Label16_Click", kMax, tileClick},
        {"sentaku", -1, recorded},
        {"sentaku", 9, recorded},
        {"sentaku", 32767, recorded},
        {"sentaku", -32768, recorded},
        {"Label19_Click", -1, cellClick},
        {"Label19_Click", 81, cellClick},
        {"Label19_Click", 100000000, cellClick},
        {"Label19_Click", kMin, cellClick},
        {"Label19_Click", kMax, cellClick},
    };
    // Each case starts from problem 1 with tile 3 picked and sentaku at 2. It snapshots every
    // control and field, fires the handler with the out-of-range index, and compares.
    for (const auto& c : cases) {
        FakeSystem s;
        Form1 g(s);
        g.Form_Load();
        setProblem(g, 1);
        pickTile(g, 3);
        g.sentaku = 2;
        const Snapshot before = snapshot(g);
        c.press(g, c.index);
        // The recorded case wrote sentaku itself, so it is put back before comparing, and only the
        // click's effect is judged.
        if (std::string(c.handler) == "sentaku") g.sentaku = before.sentaku;
        EXPECT_EQ(joined(differences(before, snapshot(g))), "")
            << c.handler << "(" << c.index << ")";
        EXPECT_EQ(s.beeps, 0) << c.handler << "(" << c.index << ")";
    }
}

// Before any problem is set, a cell click with a tile picked changes no count, box or message and
// stays silent. The time box keeps the start text.
TEST_F(Play, CellClickBeforeAnyProblemDoesNothing) {
    pickTile(f, 0);
    f.Label19_Click(40);
    EXPECT_EQ(sys.beeps, 0);
    EXPECT_EQ(f.otetsuki, 0);
    EXPECT_EQ(f.Text2.text(), u"");
    EXPECT_EQ(f.Label3.caption(), u"");
    EXPECT_EQ(f.Text3.text(), u"-1:-1:-1");
}

}  // namespace
