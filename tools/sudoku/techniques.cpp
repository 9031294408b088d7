/*
 * Extends the singles solver with candidate eliminations. Marks stores a candidate mask per cell,
 * so removals by naked pairs, hidden pairs and locked candidates persist and later singles can use
 * them. place fills a cell and strikes its value from every peer. remove only clears bits and
 * reports whether it cleared any. singlesWith places the givens, then alternates singles run to a
 * fixpoint with one round of each chosen technique. It stops when the grid is full or a round
 * removes nothing.
 */
#include <bit>

#include "tools/sudoku/sudoku.h"

namespace sudoku {

namespace {

// Candidates kept per cell; eliminations only ever remove them.
struct Marks {
    Grid cell{};
    // Bits 0-8 are the open values. A filled cell keeps 0, so no scan below treats it as open.
    std::array<unsigned, 81> cand{};
    // Counts calls to place, givens included; reaching 81 ends singlesWith.
    int filled = 0;

    void place(int i, int v) {
        cell[i] = static_cast<std::uint8_t>(v);
        cand[i] = 0;
        ++filled;
        const unsigned bit = valueBit(v);
        // Scans all 81 cells, testing row, column or box. The cell itself matches too, which is
        // harmless because its mask is already 0.
        for (int j = 0; j < 81; ++j)
            if (rowOf(j) == rowOf(i) || colOf(j) == colOf(i) || boxOf(j) == boxOf(i))
                cand[j] &= ~bit;
    }
    bool remove(int i, unsigned bits) {
        if (!(cand[i] & bits)) return false;
        cand[i] &= ~bits;
        return true;
    }

    bool singles() {
        bool any = false;
        for (bool changed = true; changed;) {
            changed = false;
            for (int i = 0; i < 81; ++i)
                if (!cell[i] && std::popcount(cand[i]) == 1) {
                    place(i, std::countr_zero(cand[i]) + 1);
                    changed = true;
                }
            for (const auto& unit : kUnitCells)
                for (int v = 1; v <= 9; ++v) {
                    int where = -1, n = 0;
                    for (int i : unit)
                        if (cand[i] >> (v - 1) & 1u) where = i, ++n;
                    if (n == 1) {
                        place(where, v);
                        changed = true;
                    }
                }
            // Records whether any pass placed something; the loop itself ends after a pass that
            // places nothing.
            any = any || changed;
        }
        return any;
    }

    bool nakedPairs() {
        bool any = false;
        for (const auto& unit : kUnitCells)
            for (int a = 0; a < 9; ++a) {
                const unsigned m = cand[unit[a]];
                if (std::popcount(m) != 2) continue;
                for (int b = a + 1; b < 9; ++b) {
                    // Two cells with the same two-value mask must take those two values between
                    // them, so the unit's other seven cells lose both.
                    if (cand[unit[b]] != m) continue;
                    for (int k = 0; k < 9; ++k)
                        if (k != a && k != b) any = remove(unit[k], m) || any;
                }
            }
        return any;
    }

    bool hiddenPairs() {
        bool any = false;
        for (const auto& unit : kUnitCells) {
            std::array<unsigned, 10> where{};  // value -> cells of the unit, as bits
            for (int k = 0; k < 9; ++k)
                for (int v = 1; v <= 9; ++v)
                    if (cand[unit[k]] >> (v - 1) & 1u) where[v] |= 1u << k;
            for (int v = 1; v <= 9; ++v) {
                if (std::popcount(where[v]) != 2) continue;
                for (int w = v + 1; w <= 9; ++w) {
                    // Two values confined to the same two cells fill those cells between them, so
                    // each of the two cells keeps only those values. ~keep & kAllValues is every
                    // other value.
                    if (where[w] != where[v]) continue;
                    const unsigned keep = valueBit(v) | valueBit(w);
                    for (unsigned m = where[v]; m; m &= m - 1)
                        any = remove(unit[std::countr_zero(m)], ~keep & kAllValues) || any;
                }
            }
        }
        return any;
    }

    // A value confined to the cells a box shares with a line leaves the rest
    // of the line (pointing) or, confined there within the line, the rest of
    // the box (claiming).
    bool lockedCandidates() {
        bool any = false;
        for (int b = 0; b < 9; ++b)
            for (int line = 0; line < 18; ++line) {
                std::array<bool, 81> inBox{}, inLine{};
                for (int i : kUnitCells[boxUnit(b)]) inBox[i] = true;
                for (int i : kUnitCells[line]) inLine[i] = true;
                bool crosses = false;
                // Each box meets three rows and three columns, so 6 of the 18 lines cross it and
                // the other 12 are skipped.
                for (int i = 0; i < 81; ++i) crosses = crosses || (inBox[i] && inLine[i]);
                if (!crosses) continue;
                for (int v = 1; v <= 9; ++v) {
                    const unsigned bit = valueBit(v);
                    bool boxOutside = false, lineOutside = false, shared = false;
                    for (int i = 0; i < 81; ++i) {
                        if (!(cand[i] & bit)) continue;
                        if (inBox[i] && inLine[i])
                            shared = true;
                        else if (inBox[i])
                            boxOutside = true;
                        else if (inLine[i])
                            lineOutside = true;
                    }
                    // shared is false when v is open in none of the three intersection cells, so
                    // neither rule applies.
                    if (!shared) continue;
                    for (int i = 0; i < 81; ++i) {
                        // A false boxOutside triggers the first removal and a false lineOutside
                        // the second. When both are false, v is struck from both remainders.
                        if (!boxOutside && inLine[i] && !inBox[i]) any = remove(i, bit) || any;
                        if (!lineOutside && inBox[i] && !inLine[i]) any = remove(i, bit) || any;
                    }
                }
            }
        return any;
    }
};

}  // namespace

int singlesWith(const Grid& g, unsigned techniques, Grid* out) {
    Marks m;
    // Every cell starts with all nine candidates so that place can strike values from peers.
    // Givens are placed in cell order.
    for (int i = 0; i < 81; ++i) m.cand[i] = kAllValues;
    for (int i = 0; i < 81; ++i)
        if (g[i]) m.place(i, g[i]);
    for (;;) {
        // The return value is ignored. Placements show through filled, and the techniques below
        // decide whether to go round again.
        m.singles();
        if (m.filled == 81) break;
        bool changed = false;
        // Each chosen technique runs every round, even after an earlier one changed something,
        // because the call comes before || changed.
        if (techniques & kNakedPairs) changed = m.nakedPairs() || changed;
        if (techniques & kHiddenPairs) changed = m.hiddenPairs() || changed;
        if (techniques & kLockedCandidates) changed = m.lockedCandidates() || changed;
        // Stops after a full round that removes no candidate. With techniques 0, this is plain
        // singles run once to a fixpoint.
        if (!changed) break;
    }
    if (out) *out = m.cell;
    return m.filled;
}

}  // namespace sudoku
