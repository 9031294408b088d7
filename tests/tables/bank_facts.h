#pragma once
// What the bank check measures of one problem, shared by the bank test and
// its benchmark.
#include <array>

#include "board/DigitGrid.h"
#include "tools/sudoku/sudoku.h"

namespace bankfacts {

inline sudoku::Grid cells(const DigitGrid& g) {
    sudoku::Grid out{};
    for (int i = 0; i < 81; ++i) out[i] = static_cast<std::uint8_t>(g[i]);
    return out;
}

struct Facts {
    int givens = 0;
    std::array<int, sudoku::kUnitCount> inUnit{};  // givens per unit
    std::array<int, 10> ofValue{};  // givens per value
    bool answerValid = false;
    bool agrees = false;            // every given equals the answer's cell
    int solutions = 0;              // counted up to 2
    bool onlySolutionIsAnswer = false;
    int naked = 0, hidden = 0, both = 0;  // cells fixed by each kind of singles
    bool symmetric = false;         // under one of the seven non-trivial symmetries
    sudoku::Grid patternForm{}, answerForm{};

    int emptyUnits() const {
        int n = 0;
        for (int k : inUnit) n += k == 0;
        return n;
    }
    int emptyBoxes() const {
        int n = 0;
        for (int b = 0; b < 9; ++b) n += inUnit[sudoku::boxUnit(b)] == 0;
        return n;
    }
};

inline Facts measure(const DigitGrid& problem, const DigitGrid& answer) {
    Facts f;
    const sudoku::Grid p = cells(problem), a = cells(answer);
    for (int i = 0; i < 81; ++i) {
        if (!p[i]) continue;
        ++f.givens;
        for (int u : sudoku::kCellUnits[i]) ++f.inUnit[u];
        if (p[i] <= 9) ++f.ofValue[p[i]];
    }
    f.answerValid = sudoku::isSolution(a);
    f.agrees = true;
    for (int i = 0; i < 81; ++i) f.agrees = f.agrees && (p[i] == 0 || p[i] == a[i]);
    sudoku::Grid first{};
    f.solutions = sudoku::countSolutions(p, 2, &first);
    f.onlySolutionIsAnswer = f.solutions == 1 && first == a;
    f.naked = sudoku::singles(p, sudoku::Singles::Naked);
    f.hidden = sudoku::singles(p, sudoku::Singles::Hidden);
    f.both = sudoku::singles(p, sudoku::Singles::Both);
    for (int s = 1; s < sudoku::kSymmetries; ++s) f.symmetric = f.symmetric || sudoku::patternSymmetric(s, p);
    f.patternForm = sudoku::canonicalPattern(p).form;
    if (f.answerValid) f.answerForm = sudoku::canonicalSolution(a).form;
    return f;
}

}  // namespace bankfacts
