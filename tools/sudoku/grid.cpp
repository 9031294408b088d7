#include "tools/sudoku/sudoku.h"

#include <bit>

namespace sudoku {

namespace {
int boxOf(int i) { return (i / 27) * 3 + (i % 9) / 3; }
}  // namespace

Grid parse(std::string_view digits) {
    Grid g{};
    std::size_t n = 0;
    for (char ch : digits) {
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
        if (g[i] < 1 || g[i] > 9) return false;
        const unsigned bit = 1u << (g[i] - 1);
        row[i / 9] |= bit;
        col[i % 9] |= bit;
        box[boxOf(i)] |= bit;
    }
    for (int k = 0; k < 9; ++k)
        if (row[k] != 0x1FF || col[k] != 0x1FF || box[k] != 0x1FF) return false;
    return true;
}

int symmetryCell(int s, int r, int c) {
    switch (s) {
        case 1: return (8 - c) * 9 + r;        // quarter turn
        case 2: return (8 - r) * 9 + (8 - c);  // half turn
        case 3: return c * 9 + (8 - r);        // three-quarter turn
        case 4: return r * 9 + (8 - c);        // left-right mirror
        case 5: return (8 - r) * 9 + c;        // top-bottom mirror
        case 6: return c * 9 + r;              // main diagonal
        case 7: return (8 - c) * 9 + (8 - r);  // anti-diagonal
        default: return r * 9 + c;
    }
}

Grid applySymmetry(int s, const Grid& g) {
    Grid out{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) out[r * 9 + c] = g[symmetryCell(s, r, c)];
    return out;
}

bool patternSymmetric(int s, const Grid& g) {
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if ((g[r * 9 + c] != 0) != (g[symmetryCell(s, r, c)] != 0)) return false;
    return true;
}

Grid apply(const Transform& t, const Grid& g) {
    Grid out{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const int rr = t.rows[r], cc = t.cols[c];
            const int src = t.transpose ? cc * 9 + rr : rr * 9 + cc;
            out[r * 9 + c] = t.label[g[src]];
        }
    return out;
}

}  // namespace sudoku
