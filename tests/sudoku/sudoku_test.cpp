#include "tools/sudoku/sudoku.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using sudoku::Grid;

// Problem 1 of the bank and its answer.
const Grid kProblem1 = sudoku::parse(
    "865010000 910000080 230000705 000002007 600008020 000900000 500000000 300100840 180049300");
const Grid kAnswer1 = sudoku::parse(
    "865217934 917534682 234896715 458362197 691478523 723951468 549683271 376125849 182749356");

int randomBelow(std::mt19937& rng, int n) {
    return static_cast<int>(rng() % static_cast<unsigned>(n));
}

// A random element of the row/column group, with relabelling when asked.
sudoku::Transform randomTransform(std::mt19937& rng, bool relabel) {
    sudoku::Transform t;
    t.transpose = rng() & 1u;
    auto shuffleGroups = [&](std::array<std::uint8_t, 9>& order) {
        std::array<int, 3> groups{0, 1, 2};
        for (int i = 2; i > 0; --i) std::swap(groups[i], groups[randomBelow(rng, i + 1)]);
        for (int g = 0; g < 3; ++g) {
            std::array<int, 3> in{0, 1, 2};
            for (int i = 2; i > 0; --i) std::swap(in[i], in[randomBelow(rng, i + 1)]);
            for (int k = 0; k < 3; ++k)
                order[3 * g + k] = static_cast<std::uint8_t>(3 * groups[g] + in[k]);
        }
    };
    shuffleGroups(t.rows);
    shuffleGroups(t.cols);
    if (relabel)
        for (int i = 9; i > 1; --i) std::swap(t.label[i], t.label[1 + randomBelow(rng, i)]);
    return t;
}

TEST(Solver, CountsSolutionsUpToTheLimit) {
    Grid first{};
    EXPECT_EQ(sudoku::countSolutions(kProblem1, 10, &first), 1);
    EXPECT_EQ(first, kAnswer1);

    // The 8s and 2s at rows 0 and 2, columns 0 and 3 can swap.
    Grid twice = kAnswer1;
    for (int cell : {0, 3, 18, 21}) twice[cell] = 0;
    EXPECT_EQ(sudoku::countSolutions(twice, 10), 2);
    EXPECT_EQ(sudoku::countSolutions(twice, 1), 1);

    EXPECT_EQ(sudoku::countSolutions(Grid{}, 5), 5);

    Grid clash = kProblem1;
    clash[3] = 8;  // a second 8 in the top row
    EXPECT_EQ(sudoku::countSolutions(clash, 10), 0);
}

TEST(Solver, RecognisesSolutions) {
    EXPECT_TRUE(sudoku::isSolution(kAnswer1));
    Grid swapped = kAnswer1;
    std::swap(swapped[0], swapped[1]);  // rows stay whole, columns break
    EXPECT_FALSE(sudoku::isSolution(swapped));
    EXPECT_FALSE(sudoku::isSolution(kProblem1));
}

// Cells fixed at the end, givens included, on grids whose behaviour is known.
TEST(Singles, StopWhereTheirKindRunsOut) {
    struct Case {
        const char* name;
        const char* grid;
        int naked, hidden, both;
    };
    const Case cases[] = {
        // naked singles alone finish it
        {"40",
         "000000000 046000038 000381009 000000405 130000090 200860000 085090001 090500060 002600003",
         81, 81, 81},
        // needs both kinds
        {"120",
         "603000400 000015002 002060390 070000005 000092000 000040070 067400910 104000000 030000040",
         25, 48, 81},
        // singles stop at 54 fixed cells
        {"133",
         "720100000 005003000 800460020 000800300 500709000 000210000 019000000 200000079 004000805",
         25, 54, 54},
    };
    for (const auto& c : cases) {
        const Grid g = sudoku::parse(c.grid);
        EXPECT_EQ(sudoku::singles(g, sudoku::Singles::Naked), c.naked) << c.name;
        EXPECT_EQ(sudoku::singles(g, sudoku::Singles::Hidden), c.hidden) << c.name;
        EXPECT_EQ(sudoku::singles(g, sudoku::Singles::Both), c.both) << c.name;
    }
    Grid out{};
    EXPECT_EQ(sudoku::singles(kProblem1, sudoku::Singles::Both, &out), 81);
    EXPECT_EQ(out, kAnswer1);
}

// Problem 171 of the bank: singles stop at 40 cells; locked candidates and
// naked pairs get them through, hidden pairs do not.
TEST(Singles, FurtherTechniquesEliminateCandidates) {
    const Grid g = sudoku::parse(
        "000002005 100000060 000096000 028050010 000030008 530900000 060700020 901500006 005009040");
    EXPECT_EQ(sudoku::singlesWith(g, 0), 40);
    EXPECT_EQ(sudoku::singlesWith(g, sudoku::kLockedCandidates), 81);
    EXPECT_EQ(sudoku::singlesWith(g, sudoku::kNakedPairs), 81);
    EXPECT_LT(sudoku::singlesWith(g, sudoku::kHiddenPairs), 81);
    Grid out{};
    sudoku::singlesWith(g, sudoku::kLockedCandidates, &out);
    Grid answer{};
    ASSERT_EQ(sudoku::countSolutions(g, 2, &answer), 1);
    EXPECT_EQ(out, answer);
}

// The eight maps are the square's symmetry group: each keeps side-by-side
// cells side by side, and no two are the same.
TEST(Symmetry, EightDistinctMapsKeepingNeighbours) {
    std::set<std::array<int, 81>> seen;
    for (int s = 0; s < sudoku::kSymmetries; ++s) {
        std::array<int, 81> map{};
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) map[r * 9 + c] = sudoku::symmetryCell(s, r, c);
        EXPECT_EQ(std::set<int>(map.begin(), map.end()).size(), 81u) << s;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c + 1 < 9; ++c) {
                const int a = map[r * 9 + c], b = map[r * 9 + c + 1];
                const int d = std::abs(a / 9 - b / 9) + std::abs(a % 9 - b % 9);
                EXPECT_EQ(d, 1) << s;
                const int e = map[c * 9 + r], f = map[(c + 1) * 9 + r];
                EXPECT_EQ(std::abs(e / 9 - f / 9) + std::abs(e % 9 - f % 9), 1) << s;
            }
        seen.insert(map);
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(sudoku::applySymmetry(1, sudoku::applySymmetry(3, kProblem1)), kProblem1);
}

TEST(Symmetry, PatternTest) {
    for (int s = 1; s < sudoku::kSymmetries; ++s) {
        // Givens closed under s, and no other symmetry of problem 1's pattern.
        Grid g = kProblem1;
        for (int k = 0; k < 4; ++k) {
            const Grid image = sudoku::applySymmetry(s, g);
            for (int i = 0; i < 81; ++i) g[i] = g[i] ? g[i] : image[i];
        }
        EXPECT_TRUE(sudoku::patternSymmetric(s, g)) << s;
        EXPECT_FALSE(sudoku::patternSymmetric(s, kProblem1)) << s;
    }
    EXPECT_TRUE(sudoku::patternSymmetric(0, kProblem1));
}

TEST(Canonical, SolutionFormIsOneOfTheClassAndTheSameAcrossIt) {
    std::mt19937 rng(7);
    const auto canon = sudoku::canonicalSolution(kAnswer1);
    EXPECT_EQ(sudoku::apply(canon.by, kAnswer1), canon.form);
    EXPECT_TRUE(sudoku::isSolution(canon.form));
    for (int c = 0; c < 9; ++c) EXPECT_EQ(canon.form[c], c + 1);
    for (int k = 0; k < 30; ++k) {
        const Grid moved = sudoku::apply(randomTransform(rng, true), kAnswer1);
        ASSERT_TRUE(sudoku::isSolution(moved));
        const auto other = sudoku::canonicalSolution(moved);
        EXPECT_EQ(other.form, canon.form) << k;
        EXPECT_EQ(sudoku::apply(other.by, moved), other.form) << k;
    }
}

TEST(Canonical, DifferentSolutionsStayApart) {
    // Every mini-row of this grid is {1,2,3}, {4,5,6} or {7,8,9}; answer 1's
    // mini-rows are not, and the group keeps that apart.
    Grid banded{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            banded[r * 9 + c] = static_cast<std::uint8_t>((3 * (r % 3) + r / 3 + c) % 9 + 1);
    ASSERT_TRUE(sudoku::isSolution(banded));
    EXPECT_NE(sudoku::canonicalSolution(banded).form, sudoku::canonicalSolution(kAnswer1).form);
}

TEST(Canonical, PatternFormIsOneOfTheClassAndTheSameAcrossIt) {
    std::mt19937 rng(11);
    const auto canon = sudoku::canonicalPattern(kProblem1);
    EXPECT_EQ(sudoku::apply(canon.by, kProblem1), canon.form);
    EXPECT_EQ(sudoku::givens(canon.form), sudoku::givens(kProblem1));
    for (int k = 0; k < 30; ++k) {
        const Grid moved = sudoku::apply(randomTransform(rng, true), kProblem1);
        const auto other = sudoku::canonicalPattern(moved);
        EXPECT_EQ(other.form, canon.form) << k;
        EXPECT_EQ(sudoku::apply(other.by, moved), other.form) << k;
    }
}

TEST(Canonical, DifferentPatternsStayApart) {
    // Same number of givens; problem 100 leaves a row empty, problem 81 no row
    // or column, and the group maps empty lines to empty lines.
    const Grid p81 = sudoku::parse(
        "060000009 002100040 300040060 900200003 005000100 400800200 000080006 576000000 090013000");
    const Grid p100 = sudoku::parse(
        "920000380 600020500 000000000 130605800 000930400 007000000 500000000 000001937 000092004");
    ASSERT_EQ(sudoku::givens(p81), sudoku::givens(p100));
    EXPECT_NE(sudoku::canonicalPattern(p81).form, sudoku::canonicalPattern(p100).form);
}

}  // namespace
