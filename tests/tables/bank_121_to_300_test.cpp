// The rules of problems 121-300, problem by problem.
#include "tests/tables/Bank.h"

namespace {

using banktest::Bank;
using sudoku::boxUnit;
using sudoku::colUnit;
using sudoku::rowUnit;

// Each expected histogram's counts add up to its range's size, so any problem whose number of
// givens falls outside the listed keys breaks the equality. For example, 121–160 has
// 1+1+7+16+13+1+1 = 40 problems.
TEST_F(Bank, GivenCounts121To300) {
    EXPECT_EQ(
        givenCounts(121, 160),
        (std::map<int, int>{{21, 1}, {22, 1}, {23, 7}, {24, 16}, {25, 13}, {26, 1}, {28, 1}}));
    EXPECT_EQ(givenCounts(161, 200),
              (std::map<int, int>{{21, 1}, {22, 1}, {23, 6}, {24, 13}, {25, 12}, {26, 7}}));
    EXPECT_EQ(givenCounts(201, 240),
              (std::map<int, int>{{22, 3}, {23, 7}, {24, 18}, {25, 10}, {26, 2}}));
    EXPECT_EQ(givenCounts(241, 280),
              (std::map<int, int>{{22, 2}, {23, 7}, {24, 16}, {25, 10}, {26, 5}}));
    EXPECT_EQ(givenCounts(281, 300), (std::map<int, int>{{23, 6}, {24, 6}, {25, 6}, {26, 2}}));
    // These pin single problems to the extremes of the histograms above: 144 and 164 are the lone
    // 21-given problems of their ranges, and 121 is the lone 28.
    EXPECT_EQ(at(144).givens, 21);
    EXPECT_EQ(at(164).givens, 21);
    EXPECT_EQ(at(121).givens, 28);
    // These two sets agree with the histograms for 201–300. fewest holds 3 + 2 + 0 problems with
    // 22 givens, and most holds 2 + 5 + 2 with 26.
    const std::set<int> fewest{202, 220, 235, 248, 254},
        most{203, 215, 244, 251, 258, 270, 273, 285, 299};
    // The check runs both ways for every problem, so a problem with 22 or 26 givens that is
    // missing from its set fails, as does a listed problem with some other count.
    for (int n = 201; n <= 300; ++n) {
        EXPECT_EQ(at(n).givens == 22, fewest.count(n) == 1) << n;
        EXPECT_EQ(at(n).givens == 26, most.count(n) == 1) << n;
    }
}

TEST_F(Bank, MissingValues121To300) {
    // No expected value is -1, so each listed problem lacks exactly one value. Map equality also
    // means every unlisted problem in the range has givens of all nine values.
    EXPECT_EQ(missingValues(121, 200),
              (std::map<int, int>{
                  {121, 5}, {131, 4}, {185, 5}, {188, 3}, {190, 5}, {193, 5}, {195, 2}, {197, 5}}));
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

// Pairs use the same unit indices as inUnit, where rowUnit, colUnit and boxUnit place a unit among
// the 27.
TEST_F(Bank, GivensPerUnit121To300) {
    // The only units with six givens; every other holds five at most.
    const std::set<std::pair<int, int>> six{
        {122, rowUnit(0)}, {174, rowUnit(6)}, {129, colUnit(2)},
        {138, colUnit(1)}, {161, boxUnit(0)}, {229, colUnit(4)},
        {294, colUnit(1)}, {299, colUnit(3)}, {214, boxUnit(2)}};
    // Every unit of every problem is checked, so a seventh given anywhere, or a listed unit
    // without exactly six, fails.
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

// named mixes the problems with two empty units, which come first, with some problems that have
// one.
TEST_F(Bank, EmptyUnits121To300) {
    // Units named empty, and the only problems with two.
    const std::map<int, std::set<int>> named{{130, {colUnit(3), colUnit(8)}},
                                             {145, {rowUnit(5), colUnit(2)}},
                                             {154, {boxUnit(0), boxUnit(8)}},
                                             {162, {rowUnit(7), boxUnit(5)}},
                                             {182, {colUnit(8), boxUnit(6)}},
                                             {231, {rowUnit(0), colUnit(2)}},
                                             {252, {colUnit(6), boxUnit(7)}},
                                             {256, {rowUnit(1), boxUnit(2)}},
                                             {261, {colUnit(0), boxUnit(3)}},
                                             {275, {colUnit(7), boxUnit(2)}},
                                             {277, {rowUnit(2), boxUnit(5)}},
                                             {295, {rowUnit(7), colUnit(7)}},
                                             {133, {boxUnit(7)}},
                                             {160, {colUnit(5)}},
                                             {161, {boxUnit(2)}},
                                             {171, {colUnit(6)}},
                                             {202, {boxUnit(4)}},
                                             {241, {boxUnit(0)}},
                                             {265, {rowUnit(3)}},
                                             {280, {colUnit(6)}},
                                             {281, {boxUnit(8)}}};
    for (int n = 121; n <= 300; ++n) {
        std::set<int> empty;
        for (int u = 0; u < 27; ++u)
            if (at(n).inUnit[u] == 0) empty.insert(u);
        // A named problem must match its set exactly. Any other problem may have at most one empty
        // unit, which the range totals below then count.
        const auto it = named.find(n);
        if (it != named.end()) {
            EXPECT_EQ(empty, it->second) << n;
        } else {
            EXPECT_LE(empty.size(), 1u) << n;
        }
    }
    // Problems with an empty unit, and empty units, per range.
    struct Range {
        int first, last, problems, units;
    };
    // Since only named problems can have two empty units, units minus problems gives the number of
    // two-empty problems in the range. For 121–160 that is 14 − 11 = 3, namely 130, 145 and 154.
    for (const Range r : {Range{121, 160, 11, 14}, Range{161, 200, 15, 17}, Range{201, 240, 17, 18},
                          Range{241, 280, 25, 30}, Range{281, 300, 5, 6}}) {
        int problems = 0, units = 0;
        for (int n = r.first; n <= r.last; ++n) {
            // The bool adds 1 for each problem with at least one empty unit.
            problems += at(n).emptyUnits() > 0;
            units += at(n).emptyUnits();
        }
        EXPECT_EQ(problems, r.problems) << r.first;
        EXPECT_EQ(units, r.units) << r.first;
    }
}

// both counts cells fixed by naked and hidden singles together, givens included. 81 means the grid
// is finished.
TEST_F(Bank, Singles121To300) {
    // Cells fixed where singles stop short; every other problem they finish.
    const std::map<int, int> short_{{133, 54}, {150, 32}, {171, 40}, {174, 35}, {265, 30}};
    for (int n = 121; n <= 300; ++n) {
        const auto it = short_.find(n);
        EXPECT_EQ(at(n).both, it == short_.end() ? 81 : it->second) << n;
    }
}

// Which further technique lets singles finish the problems they leave.
TEST_F(Bank, StopShortProblemsYieldToTheirTechniques) {
    // Each flag says whether singles plus that one technique reach all 81 cells.
    struct Case {
        int n;
        bool nakedPairs, hiddenPairs, locked;
    };
    const Case cases[] = {
        {133, true, true, false}, {150, true, false, false}, {171, true, false, true},
        {174, true, true, false}, {265, true, false, true},
    };
    // All five cases finish with naked pairs, while hidden pairs and locked candidates split them.
    for (const auto& c : cases) {
        // cells copies the first 81 entries of the stored problem into a solver grid.
        const auto g = bankfacts::cells(*form().mon[c.n]);
        EXPECT_EQ(sudoku::singlesWith(g, sudoku::kNakedPairs) == 81, c.nakedPairs) << c.n;
        EXPECT_EQ(sudoku::singlesWith(g, sudoku::kHiddenPairs) == 81, c.hiddenPairs) << c.n;
        EXPECT_EQ(sudoku::singlesWith(g, sudoku::kLockedCandidates) == 81, c.locked) << c.n;
        // With no extra technique, singlesWith must give the same count that singles gave when the
        // bank was measured.
        EXPECT_EQ(sudoku::singlesWith(g, 0), at(c.n).both) << c.n;
    }
}

}  // namespace
