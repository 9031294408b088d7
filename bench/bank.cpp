// The whole bank check (fills, then every measure the bank test asserts on)
// and one canonical form of each kind.
#include <benchmark/benchmark.h>

#include <set>

#include "tests/board/FakeSystem.h"
#include "tests/tables/bank_facts.h"
#include "tools/bankgen/fixed_grids.h"

namespace {

const sudoku::Grid kProblem1 = sudoku::parse(bankgen::kFixedGrids[0].problem);
const sudoku::Grid kAnswer1 = sudoku::parse(bankgen::kFixedGrids[0].answer);

void BM_WholeBankCheck(benchmark::State& state) {
    for (auto _ : state) {
        FakeSystem sys;
        Form1 form(sys);
        for (auto fill : {&Form1::monset, &Form1::monset1, &Form1::monset2, &Form1::monset3, &Form1::monset4,
                          &Form1::monset5, &Form1::monset6, &Form1::monset7, &Form1::koset, &Form1::koset1,
                          &Form1::koset2, &Form1::koset3, &Form1::koset4, &Form1::koset5, &Form1::koset6,
                          &Form1::koset7})
            (form.*fill)();
        std::set<sudoku::Grid> patterns, answers;
        for (int n = 1; n <= 300; ++n) {
            const auto facts = bankfacts::measure(*form.mon[n], *form.ko[n]);
            patterns.insert(facts.patternForm);
            answers.insert(facts.answerForm);
        }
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
