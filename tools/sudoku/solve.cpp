/*
 * Holds a backtracking solution counter and a singles-only solver that share one Board. Board
 * keeps per-row, per-column and per-box masks of placed values, so a cell's candidates are the
 * values missing from all three. load places the givens through set and rejects clashes. Counter
 * repeatedly picks the empty cell with the fewest candidates, tries each value with set, recurses
 * and undoes it with unset. This strict nesting keeps the masks exact. singles instead fills naked
 * and hidden singles in passes until a pass finds none.
 */
#include <bit>

#include "tools/sudoku/sudoku.h"

namespace sudoku {

namespace {

struct Board {
    std::array<std::uint16_t, 9> row{}, col{}, box{};
    Grid cell{};

    unsigned free(int i) const {
        return kAllValues & ~unsigned(row[rowOf(i)] | col[colOf(i)] | box[boxOf(i)]);
    }
    void set(int i, int v) {
        const auto bit = static_cast<std::uint16_t>(valueBit(v));
        cell[i] = static_cast<std::uint8_t>(v);
        row[rowOf(i)] |= bit;
        col[colOf(i)] |= bit;
        box[boxOf(i)] |= bit;
    }
    void unset(int i) {
        // Clears the value still held in cell[i], so it must run before cell[i] is zeroed, and
        // only on a cell filled by set.
        const auto keep = static_cast<std::uint16_t>(~valueBit(cell[i]));
        row[rowOf(i)] &= keep;
        col[colOf(i)] &= keep;
        box[boxOf(i)] &= keep;
        cell[i] = 0;
    }
    // False when two givens clash.
    bool load(const Grid& g) {
        for (int i = 0; i < 81; ++i) {
            if (g[i] == 0) continue;
            // A value above 9 would shift past the mask. A value already in the cell's row, column
            // or box has a bit that is not free.
            if (g[i] > 9 || !(free(i) >> (g[i] - 1) & 1u)) return false;
            set(i, g[i]);
        }
        return true;
    }
};

struct Counter {
    Board b;
    // Counting stops once count reaches limit; first may be null.
    int limit;
    int count = 0;
    Grid* first;

    void search() {
        int best = -1;
        unsigned bestMask = 0;
        // Starts above the largest candidate count, 9, so the first empty cell always becomes
        // best.
        int bestN = 10;
        for (int i = 0; i < 81; ++i) {
            if (b.cell[i]) continue;
            const unsigned m = b.free(i);
            const int n = std::popcount(m);
            if (n < bestN) {
                best = i, bestMask = m, bestN = n;
                // A cell with no candidates is a dead end and a cell with one is forced. Neither
                // can be beaten, so the scan stops there.
                if (n <= 1) break;
            }
        }
        // No empty cell is left, so the board is a completion. Only the first completion is copied
        // out.
        if (best < 0) {
            if (++count == 1 && first) *first = b.cell;
            return;
        }
        // An empty mask tries nothing and backtracks. m &= m - 1 clears the lowest bit, so values
        // are tried in ascending order; mask 0b1010 tries 2, then 4. Once count reaches limit no
        // further value is tried, so count never exceeds limit.
        for (unsigned m = bestMask; m && count < limit; m &= m - 1) {
            b.set(best, std::countr_zero(m) + 1);
            search();
            b.unset(best);
        }
    }
};

}  // namespace

int countSolutions(const Grid& g, int limit, Grid* first) {
    Counter c{Board{}, limit, 0, first};
    // A non-positive limit or clashing givens returns 0 without searching.
    if (limit <= 0 || !c.b.load(g)) return 0;
    c.search();
    return c.count;
}

int singles(const Grid& g, Singles kind, Grid* out) {
    Board b;
    if (!b.load(g)) {
        if (out) *out = g;
        // With clashing givens the grid is returned unchanged and the count is just its givens.
        return givens(g);
    }
    int filled = givens(g);
    for (bool changed = true; changed && filled < 81;) {
        changed = false;
        if (kind != Singles::Hidden) {
            for (int i = 0; i < 81; ++i) {
                if (b.cell[i]) continue;
                const unsigned m = b.free(i);
                // A cell with no candidate (popcount 0) is left empty rather than reported.
                if (std::popcount(m) == 1) {
                    b.set(i, std::countr_zero(m) + 1);
                    ++filled, changed = true;
                }
            }
        }
        if (kind != Singles::Naked) {
            for (const auto& unit : kUnitCells) {
                unsigned once = 0, twice = 0;
                for (auto i : unit) {
                    if (b.cell[i]) continue;
                    const unsigned m = b.free(i);
                    // twice collects values already seen in an earlier empty cell. once & ~twice
                    // is then the set of values open in exactly one empty cell of the unit. Placed
                    // values appear in no free mask.
                    twice |= once & m;
                    once |= m;
                }
                for (unsigned lone = once & ~twice; lone; lone &= lone - 1) {
                    const int v = std::countr_zero(lone) + 1;
                    for (auto i : unit) {
                        // Finds v's cell using the live free mask, which an earlier placement in
                        // this unit may have changed. If no cell still allows v, nothing is
                        // placed.
                        if (!b.cell[i] && (b.free(i) >> (v - 1) & 1u)) {
                            b.set(i, v);
                            ++filled, changed = true;
                            break;
                        }
                    }
                }
            }
        }
    }
    if (out) *out = b.cell;
    return filled;
}

}  // namespace sudoku
