// The whole bank check (fills, then every measure the bank test asserts on)
// and one canonical form of each kind.
#include <benchmark/benchmark.h>

#include <set>

#include "tools/bankfacts/bankfacts.h"
#include "tools/bankgen/fixed_grids.h"

namespace {

// Parsed once at static initialisation from the first fixed grid, so the two canonical-form
// benchmarks time only the canonicalisation and never the parsing.
const sudoku::Grid kProblem1 = sudoku::parse(bankgen::kFixedGrids[0].problem);
const sudoku::Grid kAnswer1 = sudoku::parse(bankgen::kFixedGrids[0].answer);

void BM_WholeBankCheck(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh bank is built inside the loop, so every fill is part of each timed iteration.
        const bankfacts::FilledBank bank;
        const Form1& form = bank.form();
        std::set<sudoku::Grid> patterns, answers;
        // Entries 1 to 300 are dereferenced without a check, so the bank must have filled every
        // one of them.
        for (int n = 1; n <= 300; ++n) {
            const auto facts = bankfacts::measure(*form.mon[n], *form.ko[n]);
            patterns.insert(facts.patternForm);
            answers.insert(facts.answerForm);
        }
        // Feeding both set sizes to DoNotOptimize keeps the measuring and inserting from being
        // optimised away.
        benchmark::DoNotOptimize(patterns.size() + answers.size());
    }
}
BENCHMARK(BM_WholeBankCheck)->Unit(benchmark::kMillisecond);

void BM_CanonicalSolution(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(sudoku::canonicalSolution(kAnswer1));
}
BENCHMARK(BM_CanonicalSolution)->Unit(benchmark::kMicrosecond);

void BM_CanonicalPattern(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(sudoku::canonicalPattern(kProblem1));
}
BENCHMARK(BM_CanonicalPattern)->Unit(benchmark::kMicrosecond);

}  // namespace
