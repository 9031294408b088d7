#include <bit>

#include "tools/sudoku/sudoku.h"

namespace sudoku {

namespace {

constexpr unsigned kAll = 0x1FF;

struct Board {
    std::array<std::uint16_t, 9> row{}, col{}, box{};
    Grid cell{};

    static int boxOf(int i) { return (i / 27) * 3 + (i % 9) / 3; }
    unsigned free(int i) const { return kAll & ~unsigned(row[i / 9] | col[i % 9] | box[boxOf(i)]); }
    void set(int i, int v) {
        const auto bit = static_cast<std::uint16_t>(1u << (v - 1));
        cell[i] = static_cast<std::uint8_t>(v);
        row[i / 9] |= bit;
        col[i % 9] |= bit;
        box[boxOf(i)] |= bit;
    }
    void unset(int i) {
        const auto keep = static_cast<std::uint16_t>(~(1u << (cell[i] - 1)));
        row[i / 9] &= keep;
        col[i % 9] &= keep;
        box[boxOf(i)] &= keep;
        cell[i] = 0;
    }
    // False when two givens clash.
    bool load(const Grid& g) {
        for (int i = 0; i < 81; ++i) {
            if (g[i] == 0) continue;
            if (g[i] > 9 || !(free(i) >> (g[i] - 1) & 1u)) return false;
            set(i, g[i]);
        }
        return true;
    }
};

// The 27 units: rows, columns, boxes.
struct Units {
    std::array<std::array<std::uint8_t, 9>, 27> cells{};
    Units() {
        for (int k = 0; k < 9; ++k)
            for (int j = 0; j < 9; ++j) {
                cells[k][j] = static_cast<std::uint8_t>(k * 9 + j);
                cells[9 + k][j] = static_cast<std::uint8_t>(j * 9 + k);
                cells[18 + k][j] = static_cast<std::uint8_t>((k / 3 * 3 + j / 3) * 9 + k % 3 * 3 + j % 3);
            }
    }
};
const Units kUnits;

struct Counter {
    Board b;
    int limit;
    int count = 0;
    Grid* first;

    void search() {
        int best = -1;
        unsigned bestMask = 0;
        int bestN = 10;
        for (int i = 0; i < 81; ++i) {
            if (b.cell[i]) continue;
            const unsigned m = b.free(i);
            const int n = std::popcount(m);
            if (n < bestN) {
                best = i, bestMask = m, bestN = n;
                if (n <= 1) break;
            }
        }
        if (best < 0) {
            if (++count == 1 && first) *first = b.cell;
            return;
        }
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
    if (limit <= 0 || !c.b.load(g)) return 0;
    c.search();
    return c.count;
}

int singles(const Grid& g, Singles kind, Grid* out) {
    Board b;
    if (!b.load(g)) {
        if (out) *out = g;
        return givens(g);
    }
    int filled = givens(g);
    for (bool changed = true; changed && filled < 81;) {
        changed = false;
        if (kind != Singles::Hidden) {
            for (int i = 0; i < 81; ++i) {
                if (b.cell[i]) continue;
                const unsigned m = b.free(i);
                if (std::popcount(m) == 1) {
                    b.set(i, std::countr_zero(m) + 1);
                    ++filled, changed = true;
                }
            }
        }
        if (kind != Singles::Naked) {
            for (const auto& unit : kUnits.cells) {
                unsigned once = 0, twice = 0;
                for (auto i : unit) {
                    if (b.cell[i]) continue;
                    const unsigned m = b.free(i);
                    twice |= once & m;
                    once |= m;
                }
                for (unsigned lone = once & ~twice; lone; lone &= lone - 1) {
                    const int v = std::countr_zero(lone) + 1;
                    for (auto i : unit) {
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
