// The fill procedures in order, and the measures of one problem.
#include "tools/bankfacts/bankfacts.h"

namespace bankfacts {

// Eight problem procedures come first, then the eight answer procedures; each covers 40
// consecutive slots except the last of each kind, which covers 281-300.
const std::array<FillProcedure, 16> kFillProcedures{{
    {"monset", &Form1::monset, false, 1, 40},
    {"monset1", &Form1::monset1, false, 41, 80},
    {"monset2", &Form1::monset2, false, 81, 120},
    {"monset3", &Form1::monset3, false, 121, 160},
    {"monset4", &Form1::monset4, false, 161, 200},
    {"monset5", &Form1::monset5, false, 201, 240},
    {"monset6", &Form1::monset6, false, 241, 280},
    {"monset7", &Form1::monset7, false, 281, 300},
    {"koset", &Form1::koset, true, 1, 40},
    {"koset1", &Form1::koset1, true, 41, 80},
    {"koset2", &Form1::koset2, true, 81, 120},
    {"koset3", &Form1::koset3, true, 121, 160},
    {"koset4", &Form1::koset4, true, 161, 200},
    {"koset5", &Form1::koset5, true, 201, 240},
    {"koset6", &Form1::koset6, true, 241, 280},
    {"koset7", &Form1::koset7, true, 281, 300},
}};

FilledBank::FilledBank() {
    // Each procedure is called through its member pointer on the one form, in table order, so that
    // afterwards every slot of both kinds is filled.
    for (const auto& p : kFillProcedures) (form_.*p.fill)();
}

sudoku::Grid cells(const DigitGrid& g) {
    sudoku::Grid out{};
    // Narrows each digit to uint8_t; a value outside 0-255 would wrap.
    for (int i = 0; i < 81; ++i) out[i] = static_cast<std::uint8_t>(g[i]);
    return out;
}

int Facts::emptyUnits() const {
    int n = 0;
    // Counts every unit, not only boxes, that holds no given.
    for (int k : inUnit) n += k == 0;
    return n;
}

int Facts::emptyBoxes() const {
    int n = 0;
    for (int b = 0; b < 9; ++b) n += inUnit[sudoku::boxUnit(b)] == 0;
    return n;
}

Facts measure(const DigitGrid& problem, const DigitGrid& answer) {
    Facts f;
    const sudoku::Grid p = cells(problem), a = cells(answer);
    for (int i = 0; i < 81; ++i) {
        // A zero cell is a blank and counts nowhere.
        if (!p[i]) continue;
        ++f.givens;
        // A given adds one to each of the units in kCellUnits[i].
        for (int u : sudoku::kCellUnits[i]) ++f.inUnit[u];
        // A value above 9 still counts as a given and in its units, but has no ofValue slot.
        if (p[i] <= 9) ++f.ofValue[p[i]];
    }
    f.answerValid = sudoku::isSolution(a);
    f.agrees = true;
    // Stays true only if every nonzero problem cell equals the answer cell with the same index.
    for (int i = 0; i < 81; ++i) f.agrees = f.agrees && (p[i] == 0 || p[i] == a[i]);
    sudoku::Grid first{};
    // The count stops at 2, so 0, 1 or 2 mean no solution, one, or more than one.
    f.solutions = sudoku::countSolutions(p, 2, &first);
    f.onlySolutionIsAnswer = f.solutions == 1 && first == a;
    f.naked = sudoku::singles(p, sudoku::Singles::Naked);
    f.hidden = sudoku::singles(p, sudoku::Singles::Hidden);
    f.both = sudoku::singles(p, sudoku::Singles::Both);
    // s = 0 is skipped; the pattern need only match one of the others.
    for (int s = 1; s < sudoku::kSymmetries; ++s)
        f.symmetric = f.symmetric || sudoku::patternSymmetric(s, p);
    f.patternForm = sudoku::canonicalPattern(p).form;
    // Left all zero when the answer is not a valid solution.
    if (f.answerValid) f.answerForm = sudoku::canonicalSolution(a).form;
    return f;
}

}  // namespace bankfacts
