// The table of per-problem targets the generator meets.
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "tools/bankgen/bankgen.h"
#include "tools/bankgen/fixed_grids.h"

namespace bankgen {

namespace {

using sudoku::boxUnit;
using sudoku::colUnit;
using sudoku::rowUnit;

// Gives, for slots first through last, how many problems have each number of givens; the counts
// add up to the slot count, e.g. 6+17+8+4+4+1 = 40 for slots 1-40.
struct Range {
    int first, last;
    std::map<int, int> count;  // givens -> problems
};

// clang-format off
// How many problems of each range have each number of givens.
const Range kRanges[] = {
    {1, 40, {{23, 6}, {24, 17}, {25, 8}, {26, 4}, {27, 4}, {28, 1}}},
    {41, 80, {{22, 1}, {23, 2}, {24, 12}, {25, 12}, {26, 10}, {27, 2}, {28, 1}}},
    {81, 100, {{23, 2}, {24, 7}, {25, 8}, {26, 2}, {27, 1}}},
    {101, 120, {{23, 4}, {24, 8}, {25, 8}}},
    {121, 160, {{21, 1}, {22, 1}, {23, 7}, {24, 16}, {25, 13}, {26, 1}, {28, 1}}},
    {161, 200, {{21, 1}, {22, 1}, {23, 6}, {24, 13}, {25, 12}, {26, 7}}},
    {201, 240, {{22, 3}, {23, 7}, {24, 18}, {25, 10}, {26, 2}}},
    {241, 280, {{22, 2}, {23, 7}, {24, 16}, {25, 10}, {26, 5}}},
    {281, 300, {{23, 6}, {24, 6}, {25, 6}, {26, 2}}},
};

// Given counts set for single problems besides the fixed grids.
const std::pair<int, int> kNamedCounts[] = {
    {35, 28}, {67, 28}, {68, 22}, {85, 23}, {93, 23}, {86, 26}, {88, 26}, {98, 27},
    {102, 23}, {110, 23}, {112, 23}, {113, 23}, {164, 21},
    {220, 22}, {235, 22}, {248, 22}, {254, 22},
    {203, 26}, {215, 26}, {244, 26}, {251, 26}, {258, 26}, {270, 26}, {273, 26}, {285, 26}, {299, 26},
};

// Pairs a slot with the one value that none of its givens may hold.
const std::pair<int, int> kMissing[] = {
    {3, 3}, {12, 6}, {14, 6}, {16, 4}, {37, 7}, {40, 7},
    {41, 9}, {42, 2}, {45, 2}, {47, 5}, {62, 6},
    {90, 4}, {91, 9}, {95, 9}, {108, 3}, {110, 9}, {111, 5}, {120, 8},
    {121, 5}, {131, 4}, {185, 5}, {188, 3}, {190, 5}, {193, 5}, {195, 2}, {197, 5},
    {203, 3}, {210, 7}, {211, 9}, {212, 1}, {225, 5}, {228, 3}, {239, 9}, {241, 7}, {245, 3},
    {249, 7}, {258, 9}, {269, 8}, {276, 9}, {278, 3}, {294, 7}, {298, 3},
};

// Units without givens. Where the bank's rule wants any one column empty,
// the column here is our choice.
const std::pair<int, std::vector<int>> kEmpty[] = {
    {3, {colUnit(4)}}, {13, {colUnit(0)}}, {19, {rowUnit(6)}}, {23, {rowUnit(1)}}, {27, {colUnit(7)}}, {30, {colUnit(2)}},
    {32, {rowUnit(1)}}, {33, {boxUnit(2), colUnit(6)}}, {34, {boxUnit(2)}}, {35, {boxUnit(6)}}, {38, {colUnit(5)}}, {40, {rowUnit(0)}},
    {47, {boxUnit(5)}}, {48, {boxUnit(2)}}, {54, {rowUnit(4)}}, {62, {colUnit(8)}}, {68, {boxUnit(1)}},
    {69, {rowUnit(6), colUnit(4)}}, {76, {colUnit(8)}}, {78, {rowUnit(1)}},
    {89, {rowUnit(6), colUnit(7)}}, {90, {colUnit(5)}}, {92, {colUnit(8)}}, {94, {boxUnit(0), rowUnit(1), colUnit(3)}}, {100, {rowUnit(2)}},
    {101, {boxUnit(8), rowUnit(5), colUnit(8)}}, {103, {colUnit(0)}}, {104, {boxUnit(5)}}, {105, {colUnit(5)}}, {109, {rowUnit(8)}},
    {112, {colUnit(1)}}, {116, {boxUnit(5), colUnit(8)}},
    // 121-160: 14 units in 11 problems
    {125, {boxUnit(3)}}, {127, {rowUnit(4)}}, {130, {colUnit(3), colUnit(8)}}, {133, {boxUnit(7)}}, {136, {colUnit(0)}},
    {145, {rowUnit(5), colUnit(2)}}, {147, {boxUnit(6)}}, {152, {rowUnit(8)}}, {154, {boxUnit(0), boxUnit(8)}}, {157, {colUnit(4)}},
    {160, {colUnit(5)}},
    // 161-200: 17 units in 15 problems
    {161, {boxUnit(2)}}, {162, {rowUnit(7), boxUnit(5)}}, {166, {boxUnit(1)}}, {168, {rowUnit(2)}}, {170, {colUnit(1)}},
    {171, {colUnit(6)}}, {176, {colUnit(7)}}, {177, {boxUnit(4)}}, {179, {rowUnit(6)}}, {182, {colUnit(8), boxUnit(6)}},
    {184, {colUnit(3)}}, {186, {rowUnit(0)}}, {191, {boxUnit(7)}}, {194, {colUnit(5)}}, {198, {rowUnit(3)}},
    // 201-240: 18 units in 17 problems
    {202, {boxUnit(4)}}, {204, {rowUnit(8)}}, {205, {colUnit(2)}}, {206, {boxUnit(6)}}, {208, {rowUnit(4)}}, {209, {colUnit(6)}},
    {213, {colUnit(0)}}, {217, {rowUnit(1)}}, {219, {boxUnit(1)}}, {221, {colUnit(8)}}, {222, {rowUnit(7)}}, {226, {colUnit(3)}},
    {227, {rowUnit(3)}}, {231, {rowUnit(0), colUnit(2)}}, {233, {boxUnit(5)}}, {236, {colUnit(1)}}, {237, {rowUnit(5)}},
    // 241-280: 30 units in 25 problems
    {241, {boxUnit(0)}}, {242, {rowUnit(6)}}, {243, {boxUnit(8)}}, {246, {colUnit(5)}}, {247, {rowUnit(2)}}, {250, {colUnit(1)}},
    {252, {colUnit(6), boxUnit(7)}}, {253, {rowUnit(8)}}, {255, {colUnit(3)}}, {256, {rowUnit(1), boxUnit(2)}}, {257, {boxUnit(4)}},
    {259, {colUnit(8)}}, {260, {rowUnit(4)}}, {261, {colUnit(0), boxUnit(3)}}, {263, {colUnit(0)}}, {264, {rowUnit(0)}},
    {265, {rowUnit(3)}}, {267, {boxUnit(1)}}, {268, {colUnit(4)}}, {271, {rowUnit(1)}}, {274, {colUnit(2)}},
    {275, {colUnit(7), boxUnit(2)}}, {277, {rowUnit(2), boxUnit(5)}}, {279, {rowUnit(7)}}, {280, {colUnit(6)}},
    // 281-300: 6 units in 5 problems
    {281, {boxUnit(8)}}, {287, {boxUnit(3)}}, {290, {rowUnit(0)}}, {292, {colUnit(8)}}, {295, {rowUnit(7), colUnit(7)}},
};

// Slots that naked singles alone must finish.
const int kNakedToo[] = {5, 40, 58, 67, 69, 77, 89, 90, 93, 94, 112,
                         160, 165, 173, 187, 215, 244, 251, 270, 273, 285};
// Slots that hidden singles alone must not finish; every other slot starts with hidden set.
const int kNeedsNaked[] = {101, 107, 108, 109, 112, 114, 115, 116, 118, 120};
// Problems of 121-300 that hidden singles alone must not finish: bank-wide,
// 236 problems are finished by them, 110 of them in 1-120.
constexpr int kHiddenFrom121 = 236 - 110;

// Pairs a slot with the unit that must hold exactly six givens.
const std::pair<int, int> kSix[] = {
    {122, rowUnit(0)}, {129, colUnit(2)}, {138, colUnit(1)}, {174, rowUnit(6)}, {161, boxUnit(0)},
    {229, colUnit(4)}, {294, colUnit(1)}, {299, colUnit(3)}, {214, boxUnit(2)},
};
// clang-format on

bool contains(const int* first, const int* last, int n) {
    return std::find(first, last, n) != last;
}

}  // namespace

// Fills the table in layers, and the order matters because later layers read earlier ones: the
// fixed grids and named counts are settled before range quotas are shared out, and the naked flags
// before the hidden choice for 121-300.
std::array<Target, 301> targets() {
    std::array<Target, 301> t{};
    for (const auto& q : kFixedGrids) {
        const auto g = sudoku::parse(q.problem);
        t[q.n].problem = q.problem;
        t[q.n].answer = q.answer;
        // A fixed grid's given count is read from the grid itself.
        t[q.n].givens = sudoku::givens(g);
    }
    for (auto [n, g] : kNamedCounts) t[n].givens = g;
    for (auto [n, v] : kMissing) t[n].missing = v;
    for (const auto& [n, units] : kEmpty) t[n].empty = units;
    for (int n = 1; n <= 300; ++n) {
        t[n].naked = contains(std::begin(kNakedToo), std::end(kNakedToo), n);
        t[n].hidden = !contains(std::begin(kNeedsNaked), std::end(kNeedsNaked), n);
        // From slot 121 on, every unit is limited to five givens except the six unit, which
        // limit() allows six.
        if (n > 120) {
            t[n].rowMax = 5;
            t[n].lineBoxMax = 5;
        }
    }
    for (auto [n, u] : kSix) t[n].six = u;

    // The remaining given counts of each range, the largest to the problems
    // naked singles alone must finish, the rest shuffled.
    Rng rng(0x6d697a756e617261ull);
    for (const auto& range : kRanges) {
        std::map<int, int> left = range.count;
        std::vector<int> open;
        for (int n = range.first; n <= range.last; ++n) {
            // Each given count already set uses up one place in its range's quota. operator[]
            // creates an entry for a count the range lacks, so a fixed grid with 22 givens in
            // slots 1-40 leaves left[22] at -1 and the check below throws.
            if (t[n].givens)
                --left[t[n].givens];
            else
                open.push_back(n);
        }
        std::vector<int> counts;
        for (auto [g, k] : left) {
            if (k < 0)
                throw std::logic_error("too many problems with " + std::to_string(g) + " givens");
        }
        for (auto [g, k] : left)
            for (int i = 0; i < k; ++i) counts.push_back(g);
        // Sorted from largest to smallest, so the naked slots take the largest counts first.
        std::sort(counts.rbegin(), counts.rend());
        std::vector<int> rest;
        std::size_t next = 0;
        for (int n : open) {
            if (t[n].naked)
                t[n].givens = counts[next++];
            else
                rest.push_back(n);
        }
        // The counts left in the quota must match the open slots one for one.
        if (counts.size() != open.size())
            throw std::logic_error("given counts do not fill the range");
        std::vector<int> tail(counts.begin() + static_cast<long>(next), counts.end());
        // The fixed seed shuffles the rest the same way on every run.
        rng.shuffle(tail);
        for (std::size_t i = 0; i < rest.size(); ++i) t[rest[i]].givens = tail[i];
    }

    // 121-300: the fixed grids decide for themselves; among the others the
    // fewest givens go without hidden singles alone.
    int hidden = 0;
    std::vector<int> open;
    for (int n = 121; n <= 300; ++n) {
        if (t[n].problem) {
            const auto g = sudoku::parse(t[n].problem);
            // Fixed grids take their hidden and singles flags from solving them, not from the
            // tables.
            t[n].hidden = sudoku::singles(g, sudoku::Singles::Hidden) == 81;
            t[n].singles = sudoku::singles(g, sudoku::Singles::Both) == 81;
            hidden += t[n].hidden;
        } else if (t[n].naked) {
            // Naked slots count as finished by hidden singles, since their hidden flag stays true.
            ++hidden;
        } else {
            open.push_back(n);
        }
    }
    // Sorts by given count, smallest first; the stable sort keeps slot order among equal counts.
    std::stable_sort(open.begin(), open.end(),
                     [&](int a, int b) { return t[a].givens < t[b].givens; });
    // The open slots must provide kHiddenFrom121 - hidden more problems that hidden singles alone
    // finish, and the rest get hidden = false. For example, if hidden is 20 and 150 slots are
    // open, 106 must be finished by hidden singles, so the 44 with the fewest givens are not.
    const std::size_t without = open.size() - static_cast<std::size_t>(kHiddenFrom121 - hidden);
    for (std::size_t i = 0; i < open.size(); ++i) t[open[i]].hidden = i >= without;
    return t;
}

}  // namespace bankgen
