// Setting a problem: the lay-out, the resets, and what the box may hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/board/Game.h"

namespace {

using board::kGrey;
using board::kLightBlue;
using board::kWhite;

// Every phase a window can be in when the set-problem button is pressed.
struct Phase {
    // Printed with each failure so the phase that broke is named.
    const char* name;
    // Drives a freshly loaded window into the phase.
    void (*reach)(Form1&);
};
// Each entry starts from just after Form_Load; the "every phase" tests run all of them.
const Phase kPhases[] = {
    {"before any problem", [](Form1&) {}},
    {"playing",
     [](Form1& f) {
         setProblem(f, 1);
         f.Timer1_Timer();
         // In problem 1, tile 3 (サ) is the answer at cell 8, so the next click places it. Cell 0
         // already shows ま, so clicking it again costs a miss.
         pickTile(f, 3);
         f.Label19_Click(8);  // right
         f.Label19_Click(0);  // a miss
         f.Command9_Click();
         f.Command10_Click();
         f.Timer1_Timer();
     }},
    {"answer shown",
     [](Form1& f) {
         setProblem(f, 1);
         f.Command2_Click();
     }},
    {"lost by misses",
     [](Form1& f) {
         setProblem(f, 1);
         f.Timer1_Timer();
         // Cell 0 is already filled, so each of the ten clicks below is a miss. Ten answer presses
         // likewise end the game in RefusedNumberKeepsALostGameLost.
         pickTile(f, 0);
         for (int k = 0; k < 10; ++k) f.Label19_Click(0);
         f.Label19_Click(3);  // shows the stored time text again
     }},
    {"lost by looking",
     [](Form1& f) {
         setProblem(f, 1);
         for (int k = 0; k < 10; ++k) f.Command2_Click();
     }},
    {"won",
     [](Form1& f) {
         setProblem(f, 1);
         f.Timer1_Timer();
         // Fills the board with no cell left open, which is the won phase.
         fillAllBut(f, 1, 0);
     }},
};

TEST(SetUp, ProblemOneIsLaidOut) {
    FakeSystem sys;
    Form1 f(sys);
    f.Form_Load();
    f.Command1_Click();  // the box reads "1" at start

    // Tiles in Label16 order; ko values name them from 1, so a value of 4 means Label16[3].
    const char16_t* tiles[9] = {u"暑", u"さ", u"寒", u"サ", u"も", u"彼", u"岸", u"ま", u"で"};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(f.Label16[k].caption(), tiles[k]) << k;
    EXPECT_EQ(f.Label20.caption(), u"あつささむさもひがんまで");

    // Only the first row is checked; an empty entry marks a cell the player must fill.
    const char16_t* play[9] = {u"ま", u"彼", u"も", u"", u"暑", u"", u"", u"", u""};
    const char16_t* answer[9] = {u"ま", u"彼", u"も", u"さ", u"暑", u"岸", u"で", u"寒", u"サ"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(f.Label19[i].caption(), play[i]) << i;
        // An empty literal has a terminating zero as its first character, so empty entries expect
        // grey and the others white.
        EXPECT_EQ(f.Label19[i].backColor(), play[i][0] ? kWhite : kGrey) << i;
        EXPECT_EQ(f.Label18[i].caption(), answer[i]) << i;
    }
    // 54 of the 81 cells are open, so 27 are given.
    EXPECT_EQ(greyCells(f), 54);
    for (int i = 0; i < 81; ++i) {
        EXPECT_FALSE(f.Label18[i].visible());
        EXPECT_TRUE(f.Label19[i].visible());
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.Picture5[i].backColor(), kLightBlue);
        EXPECT_EQ(f.Picture6[i].backColor(), kLightBlue);
    }
    EXPECT_EQ(f.Text2.text(), u"0");
    EXPECT_EQ(f.Label3.caption(), kLimitNotice);
    EXPECT_EQ(f.Timer1.interval(), 1000);
    // The clock text starts at zero with space-padded fields, and one tick moves it to one second.
    EXPECT_EQ(f.Text3.text(), u" 0: 0: 0");
    EXPECT_EQ(f.Text1.text(), u"1");
    EXPECT_EQ(f.Label2.caption(), u"ことわざ 第 1問");
    f.Timer1_Timer();
    EXPECT_EQ(f.Text3.text(), u" 0: 0: 1");
}

TEST(SetUp, HeadingAndExplanationPrefix) {
    FakeSystem sys;
    Form1 f(sys);
    f.Form_Load();
    setProblem(f, 100);
    EXPECT_EQ(f.Label2.caption(), u"ことわざ 第 100問");
    EXPECT_EQ(f.Text1.text(), u"100");

    setProblem(f, 12);
    const std::u16string head = u" 解 説\u3000 \u3000\u3000\u3000\u3000\u3000\u3000";
    const std::u16string shown = f.Label21.caption();
    // The prefix is 12 UTF-16 units: space, 解, space, 説, one U+3000, one space and six more
    // U+3000.
    ASSERT_EQ(head.size(), 12u);
    // Problem 12's explanation follows the prefix with nothing in between.
    EXPECT_EQ(shown, head + u"餅は餅屋");
    // Problem 1's explanation keeps its own leading ideographic space.
    setProblem(f, 1);
    // 13 units are the 12-unit prefix plus the U+3000 with which problem 1's own text begins.
    EXPECT_EQ(f.Label21.caption().substr(0, 13), head + u"\u3000");
}

TEST(SetUp, RestartsFromEveryPhaseAndPanelState) {
    FakeSystem sys;
    Form1 f(sys);
    f.Form_Load();
    setProblem(f, 1);
    pickTile(f, 3);
    f.Command2_Click();                              // answer shown
    f.Command9_Click();                              // reading shown (it was hidden by set-up)
    f.Command8_Click();                              // how-to-play hidden
    f.Command10_Click();                             // explanation shown, Command8 hidden
    for (int i = 0; i < 9; ++i) f.Command2_Click();  // lost
    // The loss has already stopped the clock and emptied the time box.
    ASSERT_EQ(f.Timer1.interval(), 0);
    ASSERT_EQ(f.Text3.text(), u"");
    // A tick after the loss must not keep the set-up below from resetting the clock text.
    f.Timer1_Timer();

    setProblem(f, 2);
    EXPECT_EQ(f.otetsuki, 0);
    EXPECT_EQ(f.Text2.text(), u"0");
    EXPECT_EQ(f.Label3.caption(), kLimitNotice);
    EXPECT_EQ(f.Text3.text(), u" 0: 0: 0");
    EXPECT_EQ(f.Timer1.interval(), 1000);
    EXPECT_EQ(f.jikan, 0);
    EXPECT_TRUE(f.Label19[1].visible());
    EXPECT_FALSE(f.Label18[1].visible());
    EXPECT_EQ(f.Label17.caption(), u"");
    EXPECT_EQ(f.sentaku, 3);  // survives set-ups
    // The set-up hides the reading again and restores the Command9 caption, even though Command9
    // had shown it.
    EXPECT_FALSE(f.Label20.visible());
    EXPECT_EQ(f.Command9.caption(), u"読み");
    EXPECT_TRUE(f.Label11.visible());
    EXPECT_EQ(f.Command8.caption(), u"遊び方");
    // The explanation panel keeps its state across a set-up: still shown, with Command8 still
    // hidden.
    EXPECT_TRUE(f.Label21.visible());
    EXPECT_EQ(f.Command10.caption(), u"解説を消す");
    EXPECT_FALSE(f.Command8.visible());
    // koto counts from 0, so problem 2's proverb is koto[1].
    EXPECT_EQ(f.Label16[0].caption(), f.koto[1].substr(0, 1));

    // The next press of the answer button shows the new answer.
    f.Command2_Click();
    // The first answer press after a set-up reveals the answer layer; the set-up's hiding did not
    // leave it in a toggled state.
    EXPECT_TRUE(f.Label18[0].visible());
    EXPECT_FALSE(f.Label19[0].visible());
}

TEST(SetUp, StartsANewGameFromEveryPhase) {
    for (const auto& phase : kPhases) {
        FakeSystem sys;
        Form1 f(sys);
        f.Form_Load();
        phase.reach(f);
        // The clock gets one more tick, running or stopped, before the set-up must zero it.
        f.Timer1_Timer();
        setProblem(f, 2);
        EXPECT_EQ(f.otetsuki, 0) << phase.name;
        EXPECT_EQ(f.Label3.caption(), kLimitNotice) << phase.name;
        EXPECT_EQ(f.Text3.text(), u" 0: 0: 0") << phase.name;
        EXPECT_EQ(f.Timer1.interval(), 1000) << phase.name;
        // Grey cells match the zeros among the first 81 entries of mon[2]; a 0 there marks a cell
        // the player fills.
        EXPECT_EQ(greyCells(f), std::count(f.mon[2]->begin(), f.mon[2]->begin() + 81, 0))
            << phase.name;
        for (int i = 0; i < 81; ++i) {
            ASSERT_TRUE(f.Label19[i].visible() && !f.Label18[i].visible()) << phase.name;
            // Each answer cell shows the tile that ko[2] names there; for example, a value of 4
            // gives Label16[3]'s caption.
            ASSERT_EQ(f.Label18[i].caption(), f.Label16[(*f.ko[2])[i] - 1].caption()) << phase.name;
        }
    }
}

TEST(SetUp, TwoPressesGiveTheSameLayout) {
    FakeSystem sys;
    Form1 f(sys);
    f.Form_Load();
    setProblem(f, 57);
    std::vector<std::u16string> first;
    for (const auto& c : f.Label19) first.push_back(c.caption());
    // This selects the tile for cell 0's answer; ko values count from 1, hence the subtraction.
    pickTile(f, (*f.ko[57])[0] - 1);
    // After the board has been played on, the second set-up below must restore exactly the first
    // layout.
    fillAllBut(f, 57, 10);
    setProblem(f, 57);
    for (int i = 0; i < 81; ++i) EXPECT_EQ(f.Label19[i].caption(), first[i]);
    EXPECT_EQ(greyCells(f), std::count(f.mon[57]->begin(), f.mon[57]->begin() + 81, 0));
}

// A set-up writes what the player sees in one order: resets, proverb, panels,
// heading, bars, layers, then the grid cell by cell. Each entry is a control
// array (or control) and how many writes in a row reached it.
TEST(SetUp, VisibleWritesComeInOrder) {
    FakeSystem sys;
    Form1 f(sys);
    f.Form_Load();
    // Every element of an array shares one name, so back-to-back writes to one array merge into a
    // single entry.
    std::map<const void*, std::string> names;
    auto name = [&](const auto& controls, const std::string& n) {
        for (const auto& c : controls) names[&c] = n;
    };
    name(f.Label16, "Label16");
    name(f.Label18, "Label18");
    name(f.Label19, "Label19");
    name(f.Picture5, "Picture5");
    name(f.Picture6, "Picture6");
    const std::pair<const void*, const char*> single[] = {
        {&f.Text2, "Text2"},    {&f.Label3, "Label3"},     {&f.Timer1, "Timer1"},
        {&f.Text3, "Text3"},    {&f.Label20, "Label20"},   {&f.Label21, "Label21"},
        {&f.Label2, "Label2"},  {&f.Command9, "Command9"}, {&f.Label11, "Label11"},
        {&f.Label17, "Label17"}};
    for (const auto& [c, n] : single) names[c] = n;

    std::vector<std::pair<std::string, int>> writes;
    // Run-length counts the writes; for example, nine Label16 writes in a row become {"Label16",
    // 9}, and a write to another name starts a new entry.
    auto note = [&](const void* c) {
        // Controls not named above are counted under "other".
        const std::string n = names.count(c) ? names[c] : "other";
        if (!writes.empty() && writes.back().first == n) {
            ++writes.back().second;
        } else {
            writes.emplace_back(n, 1);
        }
    };
    // Each control in the stacking order reports its own writes; Timer1 is hooked up separately on
    // the next line.
    for (forms::Control* c : f.stackingOrder()) c->setListener([&note, c] { note(c); });
    f.Timer1.setListener([&] { note(&f.Timer1); });

    f.Command1_Click();
    // Label20 is written twice, before and after Label21 and Label2. The grid is two passes, and
    // the last Label19 run of 162 is two writes per cell.
    const std::vector<std::pair<std::string, int>> expected = {
        {"Text2", 1},    {"Label3", 1},   {"Timer1", 1},   {"Text3", 1},    {"Label16", 9},
        {"Label20", 1},  {"Label21", 1},  {"Label2", 1},   {"Label20", 1},  {"Command9", 1},
        {"Label11", 1},  {"Label17", 1},  {"Picture6", 4}, {"Picture5", 4}, {"Label18", 81},
        {"Label19", 81}, {"Label18", 81}, {"Label19", 162}};
    EXPECT_EQ(writes, expected);
}

// The set-problem button and the stepping buttons read the box alike: the
// third column is what "△" makes of the same text (a number steps by ten,
// 91 and up wrap to 1, no number gives the wrap text "1").
TEST(SetUp, NumberBoxTexts) {
    struct Case {
        std::u16string text;
        int problem;  // 0: refused
        // The text the box holds after one press of Command5 on the same text.
        std::u16string upTen;
    };
    // For example, "-1" steps to "9", "1.5" to "11.5", "101" wraps to "1", and "1e-400" reads as
    // 0, so it gives "10".
    const Case cases[] = {
        {u"", 0, u"1"},
        {u"0", 0, u"10"},
        {u"101", 0, u"1"},
        {u"300", 0, u"1"},
        {u"-1", 0, u"9"},
        {u"abc", 0, u"1"},
        {u"1.5", 0, u"11.5"},
        {u"42.5", 0, u"52.5"},
        {u"99999999999", 0, u"1"},
        {u"1e999", 0, u"1"},
        {u"+", 0, u"1"},
        {u"4 2", 0, u"1"},
        {u"\u3000", 0, u"1"},
        {u"1e-400", 0, u"10"},  // too small to represent: reads as 0
        {u"1e-310", 0, u"10"},
        {u"-1e-400", 0, u"10"},
        {std::u16string(u"0.").append(400, u'0').append(u"1"), 0, u"10"},
        {u"0.001e-99999999999999999999", 0, u"10"},
        {std::u16string(u"1").append(400, u'0'), 0, u"1"},
        {std::u16string(u"1").append(400, u'0').append(u"e-400"), 1, u"11"},
        {u"1e2", 100, u"1"},
        {u" 7 ", 7, u"17"},
        {u"７", 7, u"17"},
        {u"１００", 100, u"1"},
        {u"007", 7, u"17"},
        {u"\u300042\u3000", 42, u"52"},
        {u"100", 100, u"1"},
        {u"42.0", 42, u"52"},
        {u"+42", 42, u"52"},
        {u"4.2e1", 42, u"52"},
        {u"42.", 42, u"52"},
        {u"４２．０", 42, u"52"},
        {u"420e-1", 42, u"52"},
        {u"100.000", 100, u"1"},
        {u"1.", 1, u"11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.text));
        {
            FakeSystem sys;
            Form1 f(sys);
            f.Text1.setText(c.text);
            f.Command5_Click();
            EXPECT_EQ(f.Text1.text(), c.upTen) << "problem " << c.problem;
        }
        FakeSystem sys;
        Form1 f(sys);
        f.Form_Load();
        // The game is set running with the answer shown and one tick made, so a refused number has
        // real state it could disturb.
        setProblem(f, 5);
        f.Command2_Click();
        f.Timer1_Timer();

        f.Text1.setText(c.text);
        const Snapshot before = snapshot(f);
        f.Command1_Click();
        // The set-up never rewrites the box, even when it accepts a form such as "１００".
        EXPECT_EQ(f.Text1.text(), c.text);
        if (c.problem != 0) {
            std::u16string digits;
            // Builds the heading digits by widening each ASCII digit to char16_t.
            for (char ch : std::to_string(c.problem)) digits.push_back(static_cast<char16_t>(ch));
            EXPECT_EQ(f.Label2.caption(), u"ことわざ 第 " + digits + u"問");
            EXPECT_EQ(f.Label16[0].caption(), f.koto[c.problem - 1].substr(0, 1));
            EXPECT_EQ(f.Label3.caption(), kLimitNotice);
            EXPECT_EQ(f.Timer1.interval(), 1000);
            EXPECT_EQ(f.otetsuki, 0);
            EXPECT_EQ(f.Text2.text(), u"0");
            EXPECT_EQ(f.Text3.text(), u" 0: 0: 0");
        } else {
            EXPECT_EQ(f.Label3.caption(), kBadNumber);
            // Apart from Label3, nothing the snapshot covers may change.
            EXPECT_EQ(joined(differences(before, snapshot(f), &f.Label3)), "");
        }
    }
}

// A refused number changes the status line and nothing else, in every
// phase: a lost or won game stays over, a running clock runs on.
TEST(SetUp, RefusedNumberCostsNothing) {
    const std::u16string refused[] = {u"abc", u"",      u"0",           u"101",   u"42.5",
                                      u"-7",  u"1e999", u"99999999999", u"\u3000"};
    for (const auto& phase : kPhases) {
        for (const auto& text : refused) {
            SCOPED_TRACE(std::string(phase.name) + " / " + utf8(text));
            FakeSystem sys;
            Form1 f(sys);
            f.Form_Load();
            phase.reach(f);
            f.Text1.setText(text);
            const Snapshot before = snapshot(f);
            // A refusal must not beep.
            const int beeps = sys.beeps;

            f.Command1_Click();
            EXPECT_EQ(f.Label3.caption(), kBadNumber);
            EXPECT_EQ(joined(differences(before, snapshot(f), &f.Label3)), "");
            EXPECT_EQ(sys.beeps, beeps);

            // The next good number starts a game as usual.
            setProblem(f, 2);
            EXPECT_EQ(f.Label3.caption(), kLimitNotice);
            EXPECT_EQ(f.otetsuki, 0);
            EXPECT_EQ(f.Timer1.interval(), 1000);
        }
    }
}

// After a loss, a refused number must not hand out a fresh miss budget:
// the board stays over and a right pick still places nothing.
TEST(SetUp, RefusedNumberKeepsALostGameLost) {
    FakeSystem sys;
    Form1 f(sys);
    f.Form_Load();
    setProblem(f, 1);
    // Ten answer presses exhaust the miss budget and end the game.
    for (int k = 0; k < 10; ++k) f.Command2_Click();
    ASSERT_EQ(f.Label3.caption(), kLossMessage);
    f.Text1.setText(u"abc");
    f.Command1_Click();
    EXPECT_EQ(f.otetsuki, 10);
    EXPECT_EQ(f.Text2.text(), u"10");
    // Cell 3 is open in problem 1, as its empty entry in ProblemOneIsLaidOut shows.
    const int cell = 3;
    ASSERT_EQ(f.Label19[cell].backColor(), kGrey);
    // Selects the right tile for cell 3; answerValue counts from 1.
    pickTile(f, answerValue(f, 1, cell) - 1);
    f.Label19_Click(cell);
    // Even the right tile leaves the cell grey and costs no miss, so the game stays over.
    EXPECT_EQ(f.Label19[cell].backColor(), kGrey);
    EXPECT_EQ(f.otetsuki, 10);
}

}  // namespace
