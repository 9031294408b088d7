// The search for one problem: a fresh random solution, the cells that must
// be empty cleared, then givens taken away while the solving class holds,
// with add-one-take-more moves until the exact count and every rule is met.
#include <algorithm>
#include <bit>

#include "tools/bankgen/bankgen.h"

namespace bankgen {

namespace {

using sudoku::Grid;
using sudoku::kCellUnits;
using sudoku::Singles;

// Builds a complete grid by backtracking: each step fills the empty cell with the fewest free
// values, trying those values in shuffled order.
Grid randomSolution(Rng& rng) {
    Grid g{};
    std::array<unsigned, sudoku::kUnitCount> used{};
    // used[u] has one bit per value already placed in unit u; a free value is one used in none of
    // the cell's three units.
    auto freeAt = [&](int i) {
        const auto& u = kCellUnits[i];
        return sudoku::kAllValues & ~(used[u[0]] | used[u[1]] | used[u[2]]);
    };
    auto fill = [&](auto&& self) -> bool {
        int best = -1;
        unsigned mask = 0;
        for (int i = 0; i < 81; ++i) {
            if (g[i]) continue;
            const unsigned m = freeAt(i);
            // The comparison is strict, so among cells with equally few choices the earliest one
            // wins.
            if (best < 0 || std::popcount(m) < std::popcount(mask)) best = i, mask = m;
            // An empty cell with no free value is a dead end, so this branch backtracks at once.
            if (m == 0) return false;
        }
        // No empty cell is left, so the grid is complete.
        if (best < 0) return true;
        std::vector<int> values;
        for (unsigned m = mask; m; m &= m - 1) values.push_back(std::countr_zero(m) + 1);
        rng.shuffle(values);
        for (int v : values) {
            g[best] = static_cast<std::uint8_t>(v);
            for (int u : kCellUnits[best]) used[u] |= sudoku::valueBit(v);
            if (self(self)) return true;
            // Clears the value's bits and the cell before the next value is tried.
            for (int u : kCellUnits[best]) used[u] &= ~sudoku::valueBit(v);
            g[best] = 0;
        }
        return false;
    };
    fill(fill);
    return g;
}

// keep marks the cells that are givens, never the cells that must stay blank, and always the cells
// that must stay givens; inUnit, ofValue and count mirror keep and stay correct only if keep is
// changed through set.
struct State {
    const Target* tg;
    Grid answer{};
    std::array<bool, 81> keep{}, never{}, always{};
    std::array<int, sudoku::kUnitCount> inUnit{};
    std::array<int, 10> ofValue{};
    int count = 0;

    Grid puzzle() const {
        Grid g{};
        for (int i = 0; i < 81; ++i) g[i] = keep[i] ? answer[i] : 0;
        return g;
    }
    // Setting a cell to its current state is a no-op, so the counters are never counted twice.
    void set(int i, bool on) {
        if (keep[i] == on) return;
        keep[i] = on;
        const int d = on ? 1 : -1;
        for (int u : kCellUnits[i]) inUnit[u] += d;
        ofValue[answer[i]] += d;
        count += d;
    }
    // Refuses to take the last given of a value or of any unit; otherwise a value or unit not
    // named in the target would end up empty, which meets rejects.
    bool removable(int i) const {
        if (!keep[i] || always[i] || ofValue[answer[i]] == 1) return false;
        for (int u : kCellUnits[i])
            if (inUnit[u] == 1) return false;
        return true;
    }
    // The rules that taking a given away can only break, never mend.
    bool solvable() const {
        const Grid g = puzzle();
        if (tg->naked && sudoku::singles(g, Singles::Naked) < 81) return false;
        if (tg->hidden && sudoku::singles(g, Singles::Hidden) < 81) return false;
        return tg->naked || tg->hidden || sudoku::singles(g, Singles::Both) == 81;
    }
    bool crowded(int i) const {
        for (int u : kCellUnits[i])
            if (inUnit[u] > tg->limit(u)) return true;
        return false;
    }
    // Checks the exact count, the unit limits, the rules that only adding givens can mend, and
    // asymmetry; meets then repeats every check.
    bool finished() const {
        if (count != tg->givens) return false;
        for (int u = 0; u < sudoku::kUnitCount; ++u)
            if (inUnit[u] > tg->limit(u)) return false;
        const Grid g = puzzle();
        if (!tg->naked && sudoku::singles(g, Singles::Naked) == 81) return false;
        if (!tg->hidden && sudoku::singles(g, Singles::Hidden) == 81) return false;
        for (int s = 1; s < sudoku::kSymmetries; ++s)
            if (sudoku::patternSymmetric(s, g)) return false;
        return true;
    }
    // Takes givens away in random order, crowded units first, down to the
    // target count.
    void thin(Rng& rng, int spare) {
        std::vector<int> order;
        for (int i = 0; i < 81; ++i)
            if (keep[i] && i != spare) order.push_back(i);
        rng.shuffle(order);
        // Crowded cells move to the front while keeping their shuffled order, so units over their
        // limit are thinned first.
        std::stable_partition(order.begin(), order.end(), [&](int i) { return crowded(i); });
        for (int i : order) {
            // Stops as soon as the target count is reached.
            if (count <= tg->givens) break;
            if (!removable(i)) continue;
            set(i, false);
            // Puts the given back if removing it broke the required solving class.
            if (!solvable()) set(i, true);
        }
    }
};

}  // namespace

bool meets(const Target& t, const Problem& p, std::string* why) {
    // Records the reason only when the caller asked for one.
    auto fail = [&](const char* what) {
        if (why) *why = what;
        return false;
    };
    const Grid& g = p.problem;
    if (!sudoku::isSolution(p.answer)) return fail("answer is no solution");
    for (int i = 0; i < 81; ++i)
        if (g[i] && g[i] != p.answer[i]) return fail("given differs from answer");
    if (sudoku::givens(g) != t.givens) return fail("number of givens");
    Grid only{};
    // Requires exactly one solution, and that it is the answer itself.
    if (sudoku::countSolutions(g, 2, &only) != 1 || only != p.answer)
        return fail("not exactly one solution");
    std::array<int, sudoku::kUnitCount> inUnit{};
    std::array<int, 10> ofValue{};
    for (int i = 0; i < 81; ++i)
        if (g[i]) {
            for (int u : kCellUnits[i]) ++inUnit[u];
            ++ofValue[g[i]];
        }
    for (int v = 1; v <= 9; ++v)
        if ((ofValue[v] == 0) != (v == t.missing)) return fail("values among the givens");
    for (int u = 0; u < sudoku::kUnitCount; ++u) {
        const bool listed = std::find(t.empty.begin(), t.empty.end(), u) != t.empty.end();
        // A unit must be empty exactly when the target lists it.
        if ((inUnit[u] == 0) != listed) return fail("empty units");
        // The unit named by six must hold exactly six givens.
        if (inUnit[u] > t.limit(u) || (u == t.six && inUnit[u] != 6))
            return fail("givens in a unit");
    }
    // Each flag must match whether its kind of singles finishes the grid; singles stands for both
    // kinds together.
    if ((sudoku::singles(g, Singles::Both) == 81) != t.singles) return fail("singles");
    if ((sudoku::singles(g, Singles::Hidden) == 81) != t.hidden)
        return fail("hidden singles alone");
    if ((sudoku::singles(g, Singles::Naked) == 81) != t.naked) return fail("naked singles alone");
    for (int s = 1; s < sudoku::kSymmetries; ++s)
        if (sudoku::patternSymmetric(s, g)) return fail("symmetric pattern");
    return true;
}

// Each pass starts from a fresh solution drawn from the same rng stream, so the result depends
// only on the target and the seed.
Problem generate(const Target& t, std::uint64_t seed) {
    Rng rng(seed);
    for (;;) {
        State s{&t};
        s.answer = randomSolution(rng);
        // Starts with all 81 cells as givens, then clears the ones that must be blank.
        for (int i = 0; i < 81; ++i) s.set(i, true);
        for (int u : t.empty)
            for (int i : sudoku::kUnitCells[u]) s.never[i] = true;
        for (int i = 0; i < 81; ++i)
            if (s.answer[i] == t.missing) s.never[i] = true;
        if (t.six >= 0) {
            std::vector<int> cells(sudoku::kUnitCells[t.six].begin(),
                                   sudoku::kUnitCells[t.six].end());
            rng.shuffle(cells);
            // Six shuffled cells of the six unit must stay givens and the other three must stay
            // blank.
            for (std::size_t k = 0; k < cells.size(); ++k)
                (k < 6 ? s.always : s.never)[cells[k]] = true;
        }
        for (int i = 0; i < 81; ++i)
            if (s.never[i]) s.set(i, false);
        // If the forced blanks already break the solving class, no removal can mend it, so the
        // pass starts over.
        if (!s.solvable()) continue;
        s.thin(rng, -1);
        // Each move adds one blank cell back and thins again with that cell spared. If the count
        // rose the move is undone; an equal count is kept, so the search can move sideways. For
        // example, at 25 givens against a target of 24, adding one gives 26; if thinning then
        // takes two away the move is kept at 24, and if it takes one away it is kept at 25.
        for (int step = 0; step < 400; ++step) {
            if (s.finished()) {
                Problem p{s.puzzle(), s.answer};
                if (meets(t, p)) return p;
                // Finished but failing meets: this pass is abandoned and a new solution is drawn.
                break;
            }
            std::vector<int> back;
            for (int i = 0; i < 81; ++i)
                if (!s.keep[i] && !s.never[i]) back.push_back(i);
            // No cell can be added back, so the pass restarts.
            if (back.empty()) break;
            const State before = s;
            const int a = back[static_cast<std::size_t>(rng.below(static_cast<int>(back.size())))];
            s.set(a, true);
            s.thin(rng, a);
            if (s.count > before.count) s = before;
        }
    }
}

}  // namespace bankgen
