#include <algorithm>
#include <vector>

#include "tools/sudoku/sudoku.h"

namespace sudoku {

namespace {

using Order = std::array<std::uint8_t, 9>;

// All 1296 orders of nine lines that keep the three groups of three whole:
// group order times the order within each group.
struct Orders {
    std::vector<Order> all, inverse;
    Orders() {
        static constexpr std::uint8_t p3[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                                  {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        for (const auto& g : p3)
            for (const auto& a : p3)
                for (const auto& b : p3)
                    for (const auto& c : p3) {
                        const std::uint8_t* in[3] = {a, b, c};
                        Order o{}, inv{};
                        for (int j = 0; j < 3; ++j)
                            for (int k = 0; k < 3; ++k)
                                o[3 * j + k] = static_cast<std::uint8_t>(3 * g[j] + in[j][k]);
                        for (int k = 0; k < 9; ++k) inv[o[k]] = static_cast<std::uint8_t>(k);
                        all.push_back(o);
                        inverse.push_back(inv);
                    }
    }
};
const Orders& orders() {
    static const Orders o;
    return o;
}

Grid transposed(const Grid& g) {
    Grid t{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) t[cellAt(c, r)] = g[cellAt(r, c)];
    return t;
}

}  // namespace

// For a fixed row order, the least column order is found by sorting: within
// a stack, columns compare as column vectors; stacks then compare as their
// row-by-row triples. The first k rows of that result depend only on the
// first k rows of the order, so the row order is searched depth-first,
// dropping every prefix already greater than the best found.
namespace {

struct PatternSearch {
    std::array<std::uint16_t, 9> rowMask{};  // bit 8 - c: given at column c
    std::array<std::uint16_t, 9> best{};
    Transform bestBy;
    bool transpose = false;
    Order rows{};
    std::array<std::uint16_t, 9> out{};
    std::array<bool, 9> used{};

    // Column order for the first `depth` rows of `rows`, and the row of the
    // result at depth - 1.
    std::uint16_t place(int depth, Order& co) const {
        std::array<unsigned, 9> cv{};
        for (int c = 0; c < 9; ++c) {
            unsigned v = 0;
            for (int i = 0; i < depth; ++i) v = v << 1 | (rowMask[rows[i]] >> (8 - c) & 1u);
            cv[c] = v;
        }
        std::array<std::array<std::uint8_t, 3>, 3> stack{};
        std::array<unsigned long long, 3> key{};
        for (int s = 0; s < 3; ++s) {
            auto& st = stack[s];
            st = {static_cast<std::uint8_t>(3 * s), static_cast<std::uint8_t>(3 * s + 1),
                  static_cast<std::uint8_t>(3 * s + 2)};
            std::sort(st.begin(), st.end(), [&](int a, int b) { return cv[a] < cv[b]; });
            unsigned long long k = 0;
            for (int i = depth - 1; i >= 0; --i)
                k = k << 3 | (cv[st[0]] >> i & 1u) << 2 | (cv[st[1]] >> i & 1u) << 1 |
                    (cv[st[2]] >> i & 1u);
            key[s] = k;
        }
        std::array<int, 3> so{0, 1, 2};
        std::sort(so.begin(), so.end(), [&](int a, int b) { return key[a] < key[b]; });
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) co[3 * j + k] = stack[so[j]][k];
        unsigned v = 0;
        for (int j = 0; j < 9; ++j) v = v << 1 | (rowMask[rows[depth - 1]] >> (8 - co[j]) & 1u);
        return static_cast<std::uint16_t>(v);
    }

    void search(int depth) {
        if (depth == 9) {
            Order co{};
            place(9, co);
            if (out < best) {
                best = out;
                bestBy.transpose = transpose;
                bestBy.rows = rows;
                bestBy.cols = co;
            }
            return;
        }
        // Rows of the band being filled, or of any band not yet used.
        const int band = depth % 3 ? rows[depth - 1] / 3 : -1;
        for (int r = 0; r < 9; ++r) {
            if (used[r] || (band >= 0 && r / 3 != band)) continue;
            rows[depth] = static_cast<std::uint8_t>(r);
            Order co{};
            out[depth] = place(depth + 1, co);
            bool greater = false;
            for (int i = 0; i <= depth; ++i) {
                if (out[i] != best[i]) {
                    greater = out[i] > best[i];
                    break;
                }
            }
            if (greater) continue;
            used[r] = true;
            search(depth + 1);
            used[r] = false;
        }
    }
};

}  // namespace

Canonical canonicalPattern(const Grid& grid) {
    PatternSearch s;
    s.best.fill(0xFFFF);
    for (int t = 0; t < 2; ++t) {
        const Grid g = t ? transposed(grid) : grid;
        s.rowMask = {};
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                if (g[cellAt(r, c)])
                    s.rowMask[r] = static_cast<std::uint16_t>(s.rowMask[r] | (1u << (8 - c)));
        s.transpose = t == 1;
        s.search(0);
    }
    Canonical result{};
    result.by = s.bestBy;
    result.by.label = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            result.form[cellAt(r, c)] = static_cast<std::uint8_t>(s.best[r] >> (8 - c) & 1u);
    return result;
}

// The least grid starts 123456789 (relabelling by the top row). Every choice
// of top row, second row of its band and column order is tried; the second
// row prunes, and for survivors the other two bands are sorted into place.
Canonical canonicalSolution(const Grid& solution) {
    const auto& cols = orders().all;
    const auto& colsInv = orders().inverse;
    using Packed = std::uint64_t;  // a row as nine nibbles, column 0 highest
    std::array<std::uint8_t, 9> bestSecond{};
    bestSecond.fill(9);
    std::array<Packed, 9> best{};
    bool haveBest = false;
    Canonical result{};
    for (int t = 0; t < 2; ++t) {
        const Grid g = t ? transposed(solution) : solution;
        for (int r0 = 0; r0 < 9; ++r0) {
            const int b0 = r0 / 3;
            std::array<std::uint8_t, 10> pos0{};  // value -> its column in the top row
            for (int c = 0; c < 9; ++c) pos0[g[cellAt(r0, c)]] = static_cast<std::uint8_t>(c);
            for (int r1 = 3 * b0; r1 < 3 * b0 + 3; ++r1) {
                if (r1 == r0) continue;
                const int r2 = 3 * b0 + 3 - r0 % 3 - r1 % 3;  // the band's third row
                std::array<std::uint8_t, 9> f{};
                for (int c = 0; c < 9; ++c) f[c] = pos0[g[cellAt(r1, c)]];
                for (std::size_t k = 0; k < cols.size(); ++k) {
                    const Order& co = cols[k];
                    const Order& ci = colsInv[k];
                    // The second row, digit by digit, against the best one.
                    int d = 0;
                    while (d < 9 && ci[f[co[d]]] == bestSecond[d]) ++d;
                    if (d < 9 && ci[f[co[d]]] > bestSecond[d]) continue;
                    if (d < 9) {
                        for (; d < 9; ++d) bestSecond[d] = ci[f[co[d]]];
                        haveBest = false;
                    }
                    std::array<std::uint8_t, 10> label{};
                    for (int v = 1; v <= 9; ++v)
                        label[v] = static_cast<std::uint8_t>(ci[pos0[v]] + 1);
                    auto pack = [&](int r) {
                        Packed x = 0;
                        for (int c = 0; c < 9; ++c) x = x << 4 | label[g[cellAt(r, co[c])]];
                        return x;
                    };
                    struct Band {
                        std::array<std::pair<Packed, int>, 3> rows;
                    };
                    std::array<Band, 2> bands{};
                    for (int b = 0, n = 0; b < 3; ++b) {
                        if (b == b0) continue;
                        for (int i = 0; i < 3; ++i) bands[n].rows[i] = {pack(3 * b + i), 3 * b + i};
                        std::sort(bands[n].rows.begin(), bands[n].rows.end());
                        ++n;
                    }
                    if (bands[1].rows < bands[0].rows) std::swap(bands[0], bands[1]);
                    std::array<Packed, 9> form{pack(r0), pack(r1), pack(r2)};
                    std::array<int, 9> rowOrder{r0, r1, r2};
                    for (int n = 0; n < 2; ++n)
                        for (int i = 0; i < 3; ++i) {
                            form[3 + 3 * n + i] = bands[n].rows[i].first;
                            rowOrder[3 + 3 * n + i] = bands[n].rows[i].second;
                        }
                    if (haveBest && !(form < best)) continue;
                    haveBest = true;
                    best = form;
                    result.by.transpose = t == 1;
                    for (int i = 0; i < 9; ++i)
                        result.by.rows[i] = static_cast<std::uint8_t>(rowOrder[i]);
                    result.by.cols = co;
                    result.by.label = label;
                }
            }
        }
    }
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            result.form[cellAt(r, c)] = static_cast<std::uint8_t>(best[r] >> (4 * (8 - c)) & 0xF);
    return result;
}

}  // namespace sudoku
