/*
 * Parses, counts and validates grids, and maps one grid onto another. symmetryCell names the
 * source cell for each of the eight square symmetries. applySymmetry, patternSymmetric and apply
 * each build or compare their result by reading one input cell for every target cell (r, c).
 */
#include "tools/sudoku/sudoku.h"

namespace sudoku {

Grid parse(std::string_view digits) {
    Grid g{};
    std::size_t n = 0;
    for (char ch : digits) {
        // Digits past the 81st are dropped, and a short input leaves its tail cells at 0, which is
        // empty. A '0' is an empty cell but still takes a slot.
        if (ch >= '0' && ch <= '9' && n < g.size()) g[n++] = static_cast<std::uint8_t>(ch - '0');
    }
    return g;
}

int givens(const Grid& g) {
    int n = 0;
    for (auto v : g) n += v != 0;
    return n;
}

bool isSolution(const Grid& g) {
    std::array<unsigned, 9> row{}, col{}, box{};
    for (int i = 0; i < 81; ++i) {
        // A 0 or an out-of-range byte fails at once, so the masks below only ever see values 1-9.
        if (g[i] < 1 || g[i] > 9) return false;
        const unsigned bit = valueBit(g[i]);
        row[rowOf(i)] |= bit;
        col[colOf(i)] |= bit;
        box[boxOf(i)] |= bit;
    }
    for (int k = 0; k < 9; ++k)
        if (row[k] != kAllValues || col[k] != kAllValues || box[k] != kAllValues) return false;
    return true;
}

int symmetryCell(int s, int r, int c) {
    switch (s) {
        case 1: return cellAt(8 - c, r);      // quarter turn
        case 2: return cellAt(8 - r, 8 - c);  // half turn
        case 3: return cellAt(c, 8 - r);      // three-quarter turn
        case 4: return cellAt(r, 8 - c);      // left-right mirror
        case 5: return cellAt(8 - r, c);      // top-bottom mirror
        case 6: return cellAt(c, r);          // main diagonal
        case 7: return cellAt(8 - c, 8 - r);  // anti-diagonal
        default: return cellAt(r, c);
    }
}

Grid applySymmetry(int s, const Grid& g) {
    Grid out{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) out[cellAt(r, c)] = g[symmetryCell(s, r, c)];
    return out;
}

bool patternSymmetric(int s, const Grid& g) {
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if ((g[cellAt(r, c)] != 0) != (g[symmetryCell(s, r, c)] != 0)) return false;
    return true;
}

Grid apply(const Transform& t, const Grid& g) {
    Grid out{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const int rr = t.rows[r], cc = t.cols[c];
            // With transpose set, target (r, c) reads the input at row cols[c], column rows[r].
            // With identity rows and cols this copies input (c, r).
            const int src = t.transpose ? cellAt(cc, rr) : cellAt(rr, cc);
            // label[0] is 0 by default, so empty cells stay empty unless label is changed.
            out[cellAt(r, c)] = t.label[g[src]];
        }
    return out;
}

}  // namespace sudoku
