// The committed grid bank, read back through the 16 fill procedures, against
// the rules every problem keeps and the rules of each range, problem by problem.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "tests/board/FakeSystem.h"
#include "tests/tables/bank_facts.h"
#include "tools/bankgen/fixed_grids.h"

namespace {

using bankfacts::Facts;
using sudoku::boxUnit;
using sudoku::colUnit;
using sudoku::rowUnit;

using Fill = void (Form1::*)();
// One fill procedure: the member function to call, the table it writes, and the inclusive slot
// range [first, last] it fills.
struct Procedure {
    const char* name;
    Fill fill;
    bool answers;  // writes ko, else mon
    int first, last;
};
// Sixteen procedures, eight per table. Their ranges cover slots 1 to 300 in runs of 40, with a
// last run of 20 (281 to 300); slot 0 is in no range.
const Procedure kProcedures[] = {
    {"monset", &Form1::monset, false, 1, 40},     {"monset1", &Form1::monset1, false, 41, 80},
    {"monset2", &Form1::monset2, false, 81, 120}, {"monset3", &Form1::monset3, false, 121, 160},
    {"monset4", &Form1::monset4, false, 161, 200}, {"monset5", &Form1::monset5, false, 201, 240},
    {"monset6", &Form1::monset6, false, 241, 280}, {"monset7", &Form1::monset7, false, 281, 300},
    {"koset", &Form1::koset, true, 1, 40},        {"koset1", &Form1::koset1, true, 41, 80},
    {"koset2", &Form1::koset2, true, 81, 120},    {"koset3", &Form1::koset3, true, 121, 160},
    {"koset4", &Form1::koset4, true, 161, 200},   {"koset5", &Form1::koset5, true, 201, 240},
    {"koset6", &Form1::koset6, true, 241, 280},   {"koset7", &Form1::koset7, true, 281, 300},
};

// Builds the stored layout from grid text: the 81 cells from sudoku::parse go in elements 0 to 80,
// then element 81 gets a 1. For example, the all-nines text used below gives 81 nines followed by
// 1.
DigitGrid digits(const char* text) {
    const auto g = sudoku::parse(text);
    DigitGrid d{};
    for (int i = 0; i < 81; ++i) d[i] = g[i];
    d[81] = 1;
    return d;
}

// The bank as the fill procedures leave it, and what the check measures.
class Bank : public ::testing::Test {
protected:
    // Runs once for the suite. It builds one form on a FakeSystem, runs every procedure on it, and
    // measures each slot from 1 to 300 that holds both grids. Slot 0, and any slot missing either
    // grid, keeps a default Facts, which at(n) returns without notice.
    static void SetUpTestSuite() {
        system_ = new FakeSystem;
        form_ = new Form1(*system_);
        for (const auto& p : kProcedures) (form_->*p.fill)();
        facts_ = new std::array<Facts, 301>;
        for (int n = 1; n <= 300; ++n)
            if (form_->mon[n] && form_->ko[n]) (*facts_)[n] = bankfacts::measure(*form_->mon[n], *form_->ko[n]);
    }
    // Deletion runs in reverse order of creation, so the form goes before the FakeSystem it was
    // built on.
    static void TearDownTestSuite() {
        delete facts_;
        delete form_;
        delete system_;
    }
    // There is no bounds check: n must lie in 0 to 300, and only 1 to 300 hold measured facts.
    static const Facts& at(int n) { return (*facts_)[n]; }
    static const Form1& form() { return *form_; }

    // How many problems of [first, last] have each number of givens.
    static std::map<int, int> givenCounts(int first, int last) {
        std::map<int, int> counts;
        // std::map's operator[] starts a new key at 0. So the first problem with, say, 24 givens
        // sets counts[24] to 1.
        for (int n = first; n <= last; ++n) ++counts[at(n).givens];
        return counts;
    }
    // Problems of [first, last] whose givens lack a value, with that value.
    static std::map<int, int> missingValues(int first, int last) {
        std::map<int, int> out;
        for (int n = first; n <= last; ++n) {
            std::vector<int> lacking;
            for (int v = 1; v <= 9; ++v)
                if (at(n).ofValue[v] == 0) lacking.push_back(v);
            // A single lacking value is stored as itself; two or more are stored as -1; a problem
            // lacking none gets no entry. For example, ofValue[3] == 0 alone gives out[n] = 3.
            if (!lacking.empty()) out[n] = lacking.size() == 1 ? lacking[0] : -1;
        }
        return out;
    }
    // Problems of [first, last] with an empty unit among [u0, u0 + 9), with
    // the empty units.
    static std::map<int, std::set<int>> emptyOf(int first, int last, int u0) {
        // The nine units of one kind are taken as the indices u0 to u0 + 8. Each empty unit is
        // recorded by its position 0 to 8 within that kind.
        std::map<int, std::set<int>> out;
        for (int n = first; n <= last; ++n)
            for (int u = u0; u < u0 + 9; ++u)
                if (at(n).inUnit[u] == 0) out[n].insert(u - u0);
        return out;
    }

private:
    static FakeSystem* system_;
    static Form1* form_;
    static std::array<Facts, 301>* facts_;
};
// These pointers are null outside a running suite; the suite's setup fills them and its teardown
// frees them.
FakeSystem* Bank::system_ = nullptr;
Form1* Bank::form_ = nullptr;
std::array<Facts, 301>* Bank::facts_ = nullptr;

// --- the fill procedures ---

TEST_F(Bank, EachProcedureWritesExactlyItsSlotsWithWholeGrids) {
    // All cells are 9, plus the trailing 1. A slot the procedure does not own must still show this
    // after the second fill.
    const DigitGrid stale = digits("999999999 999999999 999999999 999999999 999999999 999999999 999999999 999999999 999999999");
    for (const auto& p : kProcedures) {
        FakeSystem sys;
        // A separate form per procedure starts with every slot empty, so any slot found filled
        // came from this procedure alone.
        Form1 f(sys);
        (f.*p.fill)();
        for (int table = 0; table < 2; ++table) {
            const auto& slots = table ? f.ko : f.mon;
            const auto& bank = table ? form().ko : form().mon;
            for (int n = 0; n <= 300; ++n) {
                // Table 0 is mon and table 1 is ko. A slot belongs to this procedure when its
                // table matches p.answers and n lies in the inclusive range.
                const bool mine = (table == 1) == p.answers && n >= p.first && n <= p.last;
                // The ASSERT ends the test on a mismatch, so when mine is true below, slots[n] is
                // known to hold a grid.
                ASSERT_EQ(slots[n].has_value(), mine) << p.name << " slot " << n;
                if (mine) {
                    EXPECT_EQ(*slots[n], *bank[n]) << p.name << " slot " << n;
                }
            }
        }
        // Over other values, the slots take the stored grids whole and nothing else changes.
        for (int n = 0; n <= 300; ++n) f.mon[n] = f.ko[n] = stale;
        (f.*p.fill)();
        // All 602 slots (2 tables × 301) were set to stale. Each must now hold the reference grid
        // where mine is true, and stale otherwise.
        for (int table = 0; table < 2; ++table) {
            const auto& slots = table ? f.ko : f.mon;
            const auto& bank = table ? form().ko : form().mon;
            for (int n = 0; n <= 300; ++n) {
                const bool mine = (table == 1) == p.answers && n >= p.first && n <= p.last;
                EXPECT_EQ(*slots[n], mine ? *bank[n] : stale) << p.name << " slot " << n;
            }
        }
    }
}

TEST_F(Bank, SecondFillLeavesEqualValues) {
    FakeSystem sys;
    Form1 f(sys);
    // A second pass over the same form must leave every optional in slots 0 to 300 equal to the
    // reference, so slot 0 stays empty.
    for (const auto& p : kProcedures) (f.*p.fill)();
    for (const auto& p : kProcedures) (f.*p.fill)();
    for (int n = 0; n <= 300; ++n) {
        EXPECT_EQ(f.mon[n], form().mon[n]) << n;
        EXPECT_EQ(f.ko[n], form().ko[n]) << n;
    }
}

TEST_F(Bank, SlotsHoldWholeGridsWithTrailingOne) {
    // Slot 0 belongs to no procedure, so it stays empty in both tables.
    EXPECT_FALSE(form().mon[0].has_value());
    EXPECT_FALSE(form().ko[0].has_value());
    for (int n = 1; n <= 300; ++n) {
        ASSERT_TRUE(form().mon[n] && form().ko[n]) << n;
        const DigitGrid& p = *form().mon[n];
        const DigitGrid& a = *form().ko[n];
        EXPECT_EQ(p[81], 1) << n;
        EXPECT_EQ(a[81], 1) << n;
        sudoku::Grid shifted{};  // the cells start at element 0, not 1
        for (int i = 0; i < 81; ++i) {
            // Problem cells may be 0 for a blank; answer cells must be a digit from 1 to 9.
            EXPECT_TRUE(p[i] >= 0 && p[i] <= 9) << n << " cell " << i;
            EXPECT_TRUE(a[i] >= 1 && a[i] <= 9) << n << " cell " << i;
            // When i is 80 this reads a[81], the trailing 1, so shifted is the answer read one
            // element late.
            shifted[i] = static_cast<std::uint8_t>(a[i + 1]);
        }
        // Read one element late, an answer must not pass as a solution. This catches a layout
        // whose cells begin at element 1.
        EXPECT_FALSE(sudoku::isSolution(shifted)) << n;
    }
}

TEST_F(Bank, FixedGridsInTheirSlots) {
    for (const auto& q : bankgen::kFixedGrids) {
        // digits appends the trailing 1, so element 81 is compared as well.
        EXPECT_EQ(*form().mon[q.n], digits(q.problem)) << q.n;
        EXPECT_EQ(*form().ko[q.n], digits(q.answer)) << q.n;
    }
}

// --- rules of every problem ---

TEST_F(Bank, EveryProblemHasItsAnswerAsOnlySolution) {
    for (int n = 1; n <= 300; ++n) {
        const Facts& f = at(n);
        // Each problem must have an answer that passes the checks, exactly one solution equal to
        // that answer, symmetric false, and 21 to 28 givens.
        EXPECT_TRUE(f.answerValid) << n;
        EXPECT_TRUE(f.agrees) << n;
        EXPECT_EQ(f.solutions, 1) << n;
        EXPECT_TRUE(f.onlySolutionIsAnswer) << n;
        EXPECT_FALSE(f.symmetric) << n;
        EXPECT_GE(f.givens, 21) << n;
        EXPECT_LE(f.givens, 28) << n;
    }
}

TEST_F(Bank, NoTwoPatternsOrAnswersAlike) {
    std::map<sudoku::Grid, int> patterns, answers;
    for (int n = 1; n <= 300; ++n) {
        // emplace leaves an existing key alone. On a repeat, second is false and first->second is
        // the earlier problem, which the message names.
        const auto p = patterns.emplace(at(n).patternForm, n);
        EXPECT_TRUE(p.second) << "patterns of " << p.first->second << " and " << n;
        const auto a = answers.emplace(at(n).answerForm, n);
        EXPECT_TRUE(a.second) << "answers of " << a.first->second << " and " << n;
    }
}

TEST_F(Bank, BankWideCounts) {
    // Eight given counts whose tallies sum to 300, one per problem: 2+8+47+113+87+33+7+3.
    EXPECT_EQ(givenCounts(1, 300),
              (std::map<int, int>{{21, 2}, {22, 8}, {23, 47}, {24, 113}, {25, 87}, {26, 33}, {27, 7}, {28, 3}}));
    int total = 0;
    // This sum covers only the first 100 problems, and each of them must have at least 22 givens.
    for (int n = 1; n <= 100; ++n) {
        total += at(n).givens;
        EXPECT_GE(at(n).givens, 22) << n;
    }
    EXPECT_EQ(total, 2477);  // mean 24.77
    // 42 problems lack some value. The per-range maps below list 18, 8 and 16 of them, and 18 + 8
    // + 16 = 42.
    EXPECT_EQ(missingValues(1, 300).size(), 42u);
    int oneEmptyBox = 0, singles = 0, hidden = 0, naked = 0;
    for (int n = 1; n <= 300; ++n) {
        oneEmptyBox += at(n).emptyBoxes() == 1;
        // Problem 154 alone has two empty boxes, and it is required to have them.
        EXPECT_EQ(at(n).emptyBoxes() == 2, n == 154) << n;
        EXPECT_LE(at(n).emptyBoxes(), 2) << n;
        // A problem adds to a tally only where that measure reaches all 81 cells.
        singles += at(n).both == 81;
        hidden += at(n).hidden == 81;
        naked += at(n).naked == 81;
    }
    EXPECT_EQ(oneEmptyBox, 34);
    EXPECT_EQ(singles, 295);
    EXPECT_EQ(hidden, 236);
    EXPECT_EQ(naked, 21);
}

// --- problems 1-120 ---

TEST_F(Bank, GivenCounts1To120) {
    // Each range's tallies sum to its size: 40, 40, 20 and 20 problems.
    EXPECT_EQ(givenCounts(1, 40), (std::map<int, int>{{23, 6}, {24, 17}, {25, 8}, {26, 4}, {27, 4}, {28, 1}}));
    EXPECT_EQ(givenCounts(41, 80),
              (std::map<int, int>{{22, 1}, {23, 2}, {24, 12}, {25, 12}, {26, 10}, {27, 2}, {28, 1}}));
    EXPECT_EQ(givenCounts(81, 100), (std::map<int, int>{{23, 2}, {24, 7}, {25, 8}, {26, 2}, {27, 1}}));
    EXPECT_EQ(givenCounts(101, 120), (std::map<int, int>{{23, 4}, {24, 8}, {25, 8}}));
    const std::pair<int, int> named[] = {{1, 27},  {35, 28}, {40, 26},  {41, 25},  {67, 28},  {68, 22},
                                         {80, 24}, {81, 24}, {85, 23},  {86, 26},  {88, 26},  {93, 23},
                                         {98, 27}, {100, 24}, {102, 23}, {110, 23}, {112, 23}, {113, 23},
                                         {120, 25}};
    for (auto [n, g] : named) EXPECT_EQ(at(n).givens, g) << n;
}

TEST_F(Bank, MissingValues1To120) {
    // Every entry is a single value, never -1, so no problem here lacks two values. Problems
    // absent from the map lack none.
    EXPECT_EQ(missingValues(1, 120), (std::map<int, int>{{3, 3},
                                                         {12, 6},
                                                         {14, 6},
                                                         {16, 4},
                                                         {37, 7},
                                                         {40, 7},
                                                         {41, 9},
                                                         {42, 2},
                                                         {45, 2},
                                                         {47, 5},
                                                         {62, 6},
                                                         {90, 4},
                                                         {91, 9},
                                                         {95, 9},
                                                         {108, 3},
                                                         {110, 9},
                                                         {111, 5},
                                                         {120, 8}}));
}

TEST_F(Bank, EmptyUnits1To120) {
    using Units = std::map<int, std::set<int>>;
    // Keys are problems and values are the positions of their empty boxes. The whole map must
    // match, so no other problem from 1 to 120 may have an empty box.
    EXPECT_EQ(emptyOf(1, 120, boxUnit(0)), (Units{{33, {2}}, {34, {2}}, {35, {6}}, {47, {5}}, {48, {2}}, {68, {1}},
                                            {94, {0}}, {101, {8}}, {104, {5}}, {116, {5}}}));
    EXPECT_EQ(emptyOf(1, 120, rowUnit(0)), (Units{{19, {6}}, {23, {1}}, {32, {1}}, {40, {0}}, {54, {4}}, {69, {6}},
                                            {78, {1}}, {89, {6}}, {94, {1}}, {100, {2}}, {101, {5}}, {109, {8}}}));
    // The empty column of each problem; -1 where any one column may be the empty one.
    const std::map<int, int> columns{{3, -1},  {13, -1}, {27, -1}, {30, -1},  {33, -1},  {38, -1}, {62, 8},
                                     {69, 4},  {76, 8},  {89, 7},  {90, 5},   {92, 8},   {94, 3},  {101, 8},
                                     {103, 0}, {105, 5}, {112, 1}, {116, 8}};
    // Columns are checked problem by problem rather than as one map, so that a -1 entry can accept
    // any single empty column.
    const Units empty = emptyOf(1, 120, colUnit(0));
    for (int n = 1; n <= 120; ++n) {
        const auto want = columns.find(n);
        const auto got = empty.find(n);
        if (want == columns.end()) {
            EXPECT_EQ(got, empty.end()) << n;
        } else {
            ASSERT_NE(got, empty.end()) << n;
            // Exactly one empty column is required, even where -1 leaves its position open.
            ASSERT_EQ(got->second.size(), 1u) << n;
            if (want->second >= 0) {
                EXPECT_EQ(*got->second.begin(), want->second) << n;
            }
        }
    }
}

TEST_F(Bank, Singles1To120) {
    // Problem 112 is in both sets: there hidden stops short of 81 while naked reaches it.
    const std::set<int> needNaked{101, 107, 108, 109, 112, 114, 115, 116, 118, 120};
    const std::set<int> nakedAlone{5, 40, 58, 67, 69, 77, 89, 90, 93, 94, 112};
    for (int n = 1; n <= 120; ++n) {
        EXPECT_EQ(at(n).both, 81) << n;
        EXPECT_EQ(at(n).hidden == 81, !needNaked.count(n)) << n;
        EXPECT_EQ(at(n).naked == 81, nakedAlone.count(n) == 1) << n;
    }
}

// --- problems 121-300 ---

TEST_F(Bank, GivenCounts121To300) {
    // Each range sums to its size (40 problems, or 20 for 281 to 300). The 21-given problems are
    // only 144 and 164.
    EXPECT_EQ(givenCounts(121, 160),
              (std::map<int, int>{{21, 1}, {22, 1}, {23, 7}, {24, 16}, {25, 13}, {26, 1}, {28, 1}}));
    EXPECT_EQ(givenCounts(161, 200), (std::map<int, int>{{21, 1}, {22, 1}, {23, 6}, {24, 13}, {25, 12}, {26, 7}}));
    EXPECT_EQ(givenCounts(201, 240), (std::map<int, int>{{22, 3}, {23, 7}, {24, 18}, {25, 10}, {26, 2}}));
    EXPECT_EQ(givenCounts(241, 280), (std::map<int, int>{{22, 2}, {23, 7}, {24, 16}, {25, 10}, {26, 5}}));
    EXPECT_EQ(givenCounts(281, 300), (std::map<int, int>{{23, 6}, {24, 6}, {25, 6}, {26, 2}}));
    EXPECT_EQ(at(144).givens, 21);
    EXPECT_EQ(at(164).givens, 21);
    EXPECT_EQ(at(121).givens, 28);
    // fewest lists every problem from 201 to 300 with 22 givens, and most lists every one with 26.
    // This matches the histograms above: 3 + 2 with 22 givens, and 2 + 5 + 2 with 26.
    const std::set<int> fewest{202, 220, 235, 248, 254}, most{203, 215, 244, 251, 258, 270, 273, 285, 299};
    for (int n = 201; n <= 300; ++n) {
        EXPECT_EQ(at(n).givens == 22, fewest.count(n) == 1) << n;
        EXPECT_EQ(at(n).givens == 26, most.count(n) == 1) << n;
    }
}

TEST_F(Bank, MissingValues121To300) {
    // All values are single, so no problem from 121 to 300 lacks two values. These 8 and 16
    // entries join the 18 from problems 1 to 120 to make the bank-wide 42.
    EXPECT_EQ(missingValues(121, 200), (std::map<int, int>{{121, 5},
                                                           {131, 4},
                                                           {185, 5},
                                                           {188, 3},
                                                           {190, 5},
                                                           {193, 5},
                                                           {195, 2},
                                                           {197, 5}}));
    EXPECT_EQ(missingValues(201, 300), (std::map<int, int>{{203, 3},
                                                           {210, 7},
                                                           {211, 9},
                                                           {212, 1},
                                                           {225, 5},
                                                           {228, 3},
                                                           {239, 9},
                                                           {241, 7},
                                                           {245, 3},
                                                           {249, 7},
                                                           {258, 9},
                                                           {269, 8},
                                                           {276, 9},
                                                           {278, 3},
                                                           {294, 7},
                                                           {298, 3}}));
}

TEST_F(Bank, GivensPerUnit121To300) {
    // The only units with six givens; every other holds five at most.
    const std::set<std::pair<int, int>> six{{122, rowUnit(0)}, {174, rowUnit(6)}, {129, colUnit(2)}, {138, colUnit(1)}, {161, boxUnit(0)},
                                            {229, colUnit(4)}, {294, colUnit(1)}, {299, colUnit(3)}, {214, boxUnit(2)}};
    // All 27 units of every problem from 121 to 300 are checked: a listed pair must hold exactly
    // six givens, and any other unit at most five.
    for (int n = 121; n <= 300; ++n)
        for (int u = 0; u < 27; ++u) {
            const int k = at(n).inUnit[u];
            if (six.count({n, u})) {
                EXPECT_EQ(k, 6) << n << " unit " << u;
            } else {
                EXPECT_LE(k, 5) << n << " unit " << u;
            }
        }
}

TEST_F(Bank, EmptyUnits121To300) {
    // Units named empty, and the only problems with two.
    const std::map<int, std::set<int>> named{
        {130, {colUnit(3), colUnit(8)}}, {145, {rowUnit(5), colUnit(2)}}, {154, {boxUnit(0), boxUnit(8)}}, {162, {rowUnit(7), boxUnit(5)}}, {182, {colUnit(8), boxUnit(6)}},
        {231, {rowUnit(0), colUnit(2)}}, {252, {colUnit(6), boxUnit(7)}}, {256, {rowUnit(1), boxUnit(2)}}, {261, {colUnit(0), boxUnit(3)}}, {275, {colUnit(7), boxUnit(2)}},
        {277, {rowUnit(2), boxUnit(5)}}, {295, {rowUnit(7), colUnit(7)}}, {133, {boxUnit(7)}},       {160, {colUnit(5)}},       {161, {boxUnit(2)}},
        {171, {colUnit(6)}},       {202, {boxUnit(4)}},       {241, {boxUnit(0)}},       {265, {rowUnit(3)}},       {280, {colUnit(6)}},
        {281, {boxUnit(8)}}};
    // The first twelve named entries have two empty units and the rest one. Problem 154's two
    // boxes agree with the bank-wide rule that only it has two empty boxes.
    for (int n = 121; n <= 300; ++n) {
        std::set<int> empty;
        for (int u = 0; u < 27; ++u)
            if (at(n).inUnit[u] == 0) empty.insert(u);
        const auto it = named.find(n);
        if (it != named.end()) {
            EXPECT_EQ(empty, it->second) << n;
        } else {
            // A problem not named may have no empty unit or one, never two.
            EXPECT_LE(empty.size(), 1u) << n;
        }
    }
    // Problems with an empty unit, and empty units, per range.
    struct Range {
        int first, last, problems, units;
    };
    // In each range, units minus problems equals the named two-unit problems there: 14 - 11 = 3
    // (130, 145, 154), 17 - 15 = 2, 18 - 17 = 1, 30 - 25 = 5 and 6 - 5 = 1.
    for (const Range r : {Range{121, 160, 11, 14}, Range{161, 200, 15, 17}, Range{201, 240, 17, 18},
                          Range{241, 280, 25, 30}, Range{281, 300, 5, 6}}) {
        int problems = 0, units = 0;
        for (int n = r.first; n <= r.last; ++n) {
            problems += at(n).emptyUnits() > 0;
            units += at(n).emptyUnits();
        }
        EXPECT_EQ(problems, r.problems) << r.first;
        EXPECT_EQ(units, r.units) << r.first;
    }
}

TEST_F(Bank, Singles121To300) {
    // Cells fixed where singles stop short; every other problem they finish.
    const std::map<int, int> short_{{133, 54}, {150, 32}, {171, 40}, {174, 35}, {265, 30}};
    for (int n = 121; n <= 300; ++n) {
        const auto it = short_.find(n);
        // An unlisted problem must reach 81. A listed one must stop at exactly its given count.
        EXPECT_EQ(at(n).both, it == short_.end() ? 81 : it->second) << n;
    }
}

// Which further technique lets singles finish the problems they leave.
TEST_F(Bank, StopShortProblemsYieldToTheirTechniques) {
    struct Case {
        int n;
        bool nakedPairs, hiddenPairs, locked;
    };
    // Each flag says whether adding that one technique brings the count to 81. For example,
    // problem 150 yields to naked pairs alone.
    const Case cases[] = {
        {133, true, true, false}, {150, true, false, false}, {171, true, false, true},
        {174, true, true, false}, {265, true, false, true},
    };
    for (const auto& c : cases) {
        // This is measured from the stored problem grid itself, not from the precomputed facts.
        const auto g = bankfacts::cells(*form().mon[c.n]);
        EXPECT_EQ(sudoku::singlesWith(g, sudoku::kNakedPairs) == 81, c.nakedPairs) << c.n;
        EXPECT_EQ(sudoku::singlesWith(g, sudoku::kHiddenPairs) == 81, c.hiddenPairs) << c.n;
        EXPECT_EQ(sudoku::singlesWith(g, sudoku::kLockedCandidates) == 81, c.locked) << c.n;
        // With no technique added, the call must agree with the precomputed both value from setup.
        EXPECT_EQ(sudoku::singlesWith(g, 0), at(c.n).both) << c.n;
    }
}

}  // namespace
