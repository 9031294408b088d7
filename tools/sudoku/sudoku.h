#pragma once
// Grid tools for making and checking the grid bank: a solution counter, the
// singles analysis, the square's symmetries and exact canonical forms under
// the row/column group. Never linked into the game.
#include <array>
#include <cstdint>
#include <string_view>

#include "tools/sudoku/geometry.h"

namespace sudoku {

// 81 cells row-major; 0 is an empty cell, 1-9 a value.
using Grid = std::array<std::uint8_t, 81>;

// Reads 81 digits, ignoring anything that is not a digit.
Grid parse(std::string_view digits);

int givens(const Grid& g);
// Every row, column and box holds 1-9 once.
bool isSolution(const Grid& g);

// Number of completions of g, counting stops at `limit`. When `first` is
// given and a completion exists, the first one found is stored there. A grid
// whose givens already clash has no completion.
int countSolutions(const Grid& g, int limit, Grid* first = nullptr);

// Singles, applied until nothing changes. Returns how many cells are filled
// at the end, givens included (81 = solved).
enum class Singles { Naked, Hidden, Both };
int singles(const Grid& g, Singles kind, Grid* out = nullptr);

// Singles of both kinds, helped by the eliminations of the chosen further
// techniques, until nothing changes. Returns the cells filled at the end.
enum Technique : unsigned {
    kNakedPairs = 1,        // two cells of a unit holding the same two candidates
    kHiddenPairs = 2,       // two values of a unit confined to the same two cells
    kLockedCandidates = 4,  // pointing and claiming between a box and a line
};
int singlesWith(const Grid& g, unsigned techniques, Grid* out = nullptr);

// The eight symmetries of the square; 0 is the identity.
// Cell (r, c) of the result holds cell symmetryCell(s, r, c) of the input.
constexpr int kSymmetries = 8;
int symmetryCell(int s, int r, int c);
Grid applySymmetry(int s, const Grid& g);
// Givens lie on the same cells after the symmetry.
bool patternSymmetric(int s, const Grid& g);

// An element of the row/column group, with relabelling:
// out(r, c) = label[in'(rows[r], cols[c])], where in' is the input
// transposed when `transpose` is set. rows/cols keep bands/stacks whole.
struct Transform {
    bool transpose = false;
    std::array<std::uint8_t, 9> rows{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::array<std::uint8_t, 9> cols{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::array<std::uint8_t, 10> label{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
};
Grid apply(const Transform& t, const Grid& g);

struct Canonical {
    Grid form;     // the least grid of the class, row-major lexicographic
    Transform by;  // apply(by, input) == form
};
// Solution grid under relabelling, transposition, band/stack order, rows
// within bands and columns within stacks.
Canonical canonicalSolution(const Grid& solution);
// Pattern of givens (nonzero cells) under the same group without
// relabelling; the form holds 1 on given cells and 0 elsewhere.
Canonical canonicalPattern(const Grid& grid);

}  // namespace sudoku
