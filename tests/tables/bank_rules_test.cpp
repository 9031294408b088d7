// The rules every problem of the bank keeps, and its bank-wide counts.
#include "tests/tables/Bank.h"

namespace {

using bankfacts::Facts;
using banktest::Bank;

// Every problem from 1 to 300 must pass every per-problem check. The 21 to 28 givens span matches
// the keys of the bank-wide histogram.
TEST_F(Bank, EveryProblemHasItsAnswerAsOnlySolution) {
    for (int n = 1; n <= 300; ++n) {
        const Facts& f = at(n);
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
        // emplace keeps an existing key in place. On a repeat, second is false and first->second
        // is the earlier problem, which the failure message names.
        const auto p = patterns.emplace(at(n).patternForm, n);
        EXPECT_TRUE(p.second) << "patterns of " << p.first->second << " and " << n;
        const auto a = answers.emplace(at(n).answerForm, n);
        EXPECT_TRUE(a.second) << "answers of " << a.first->second << " and " << n;
    }
}

TEST_F(Bank, BankWideCounts) {
    // The tallies sum to 300, one per problem: 2+8+47+113+87+33+7+3.
    EXPECT_EQ(givenCounts(1, 300),
              (std::map<int, int>{
                  {21, 2}, {22, 8}, {23, 47}, {24, 113}, {25, 87}, {26, 33}, {27, 7}, {28, 3}}));
    int total = 0;
    for (int n = 1; n <= 100; ++n) {
        total += at(n).givens;
        EXPECT_GE(at(n).givens, 22) << n;
    }
    EXPECT_EQ(total, 2477);  // mean 24.77
    EXPECT_EQ(missingValues(1, 300).size(), 42u);
    int oneEmptyBox = 0, singles = 0, hidden = 0, naked = 0;
    for (int n = 1; n <= 300; ++n) {
        oneEmptyBox += at(n).emptyBoxes() == 1;
        // Problem 154 alone has two empty boxes, and it is required to have them.
        EXPECT_EQ(at(n).emptyBoxes() == 2, n == 154) << n;
        EXPECT_LE(at(n).emptyBoxes(), 2) << n;
        // Each tally adds one for every problem whose measure reaches all 81 cells.
        singles += at(n).both == 81;
        hidden += at(n).hidden == 81;
        naked += at(n).naked == 81;
    }
    EXPECT_EQ(oneEmptyBox, 34);
    EXPECT_EQ(singles, 295);
    EXPECT_EQ(hidden, 236);
    EXPECT_EQ(naked, 21);
}

}  // namespace
