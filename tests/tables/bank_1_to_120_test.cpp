// The rules of problems 1-120, problem by problem.
#include "tests/tables/Bank.h"

namespace {

using banktest::Bank;
using sudoku::boxUnit;
using sudoku::colUnit;
using sudoku::rowUnit;

// Each histogram sums to its range's size. For example, 41–80 gives 1+2+12+12+10+2+1 = 40, so no
// problem may have a count outside the keys.
TEST_F(Bank, GivenCounts1To120) {
    EXPECT_EQ(givenCounts(1, 40),
              (std::map<int, int>{{23, 6}, {24, 17}, {25, 8}, {26, 4}, {27, 4}, {28, 1}}));
    EXPECT_EQ(
        givenCounts(41, 80),
        (std::map<int, int>{{22, 1}, {23, 2}, {24, 12}, {25, 12}, {26, 10}, {27, 2}, {28, 1}}));
    EXPECT_EQ(givenCounts(81, 100),
              (std::map<int, int>{{23, 2}, {24, 7}, {25, 8}, {26, 2}, {27, 1}}));
    EXPECT_EQ(givenCounts(101, 120), (std::map<int, int>{{23, 4}, {24, 8}, {25, 8}}));
    // These single out problems inside the histograms. For example, 35 and 67 are the lone
    // 28-given problems of 1–40 and 41–80, and 68 is the only 22.
    const std::pair<int, int> named[] = {{1, 27},   {35, 28},  {40, 26},  {41, 25},  {67, 28},
                                         {68, 22},  {80, 24},  {81, 24},  {85, 23},  {86, 26},
                                         {88, 26},  {93, 23},  {98, 27},  {100, 24}, {102, 23},
                                         {110, 23}, {112, 23}, {113, 23}, {120, 25}};
    for (auto [n, g] : named) EXPECT_EQ(at(n).givens, g) << n;
}

TEST_F(Bank, MissingValues1To120) {
    // No entry is -1, so every listed problem lacks exactly one value, and every unlisted one has
    // all nine.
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
    // emptyOf subtracts the first unit index, so these sets hold positions 0–8 within one kind.
    // For example, {33, {2}} means box 2 is empty.
    const Units boxes{{33, {2}}, {34, {2}}, {35, {6}},  {47, {5}},  {48, {2}},
                      {68, {1}}, {94, {0}}, {101, {8}}, {104, {5}}, {116, {5}}};
    const Units rows{{19, {6}}, {23, {1}}, {32, {1}}, {40, {0}},  {54, {4}},  {69, {6}},
                     {78, {1}}, {89, {6}}, {94, {1}}, {100, {2}}, {101, {5}}, {109, {8}}};
    // Equality also requires every unlisted problem to have no empty box or row.
    EXPECT_EQ(emptyOf(1, 120, boxUnit(0)), boxes);
    EXPECT_EQ(emptyOf(1, 120, rowUnit(0)), rows);
    // The empty column of each problem; -1 where any one column may be the empty one.
    const std::map<int, int> columns{{3, -1}, {13, -1}, {27, -1}, {30, -1}, {33, -1}, {38, -1},
                                     {62, 8}, {69, 4},  {76, 8},  {89, 7},  {90, 5},  {92, 8},
                                     {94, 3}, {101, 8}, {103, 0}, {105, 5}, {112, 1}, {116, 8}};
    // Here -1 accepts any single empty column. An unlisted problem must have no empty column at
    // all.
    const Units empty = emptyOf(1, 120, colUnit(0));
    for (int n = 1; n <= 120; ++n) {
        const auto want = columns.find(n);
        const auto got = empty.find(n);
        if (want == columns.end()) {
            EXPECT_EQ(got, empty.end()) << n;
        } else {
            // These asserts stop the test before an absent entry or an empty set is read.
            ASSERT_NE(got, empty.end()) << n;
            ASSERT_EQ(got->second.size(), 1u) << n;
            if (want->second >= 0) {
                EXPECT_EQ(*got->second.begin(), want->second) << n;
            }
        }
    }
}

TEST_F(Bank, Singles1To120) {
    // 112 is in both sets, so naked singles alone finish it while hidden singles alone stop short.
    const std::set<int> needNaked{101, 107, 108, 109, 112, 114, 115, 116, 118, 120};
    const std::set<int> nakedAlone{5, 40, 58, 67, 69, 77, 89, 90, 93, 94, 112};
    for (int n = 1; n <= 120; ++n) {
        // Singles of both kinds must finish every problem from 1 to 120.
        EXPECT_EQ(at(n).both, 81) << n;
        EXPECT_EQ(at(n).hidden == 81, !needNaked.count(n)) << n;
        EXPECT_EQ(at(n).naked == 81, nakedAlone.count(n) == 1) << n;
    }
}

}  // namespace
