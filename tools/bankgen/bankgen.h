#pragma once
// The bank generator: per-problem targets, the search that meets them and
// the writer of the literal files.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/sudoku/sudoku.h"

namespace bankgen {

struct Target {
    int givens = 0;
    int missing = 0;                // the one value no given holds; 0: all nine appear
    std::vector<int> empty;         // exactly these units hold no given
    bool hidden = true;             // hidden singles alone finish it, or must not
    bool naked = false;             // naked singles alone finish it, or must not
    bool singles = true;            // singles finish it, or stop short
    int six = -1;                   // the one unit holding exactly six givens
    int rowMax = 9;                 // other rows hold at most this many givens
    int lineBoxMax = 9;             // other columns and boxes likewise
    const char* problem = nullptr;  // a fixed grid, with its answer
    const char* answer = nullptr;

    // The most givens the unit may hold (units as in tools/sudoku/geometry.h).
    int limit(int unit) const { return unit == six ? 6 : unit < 9 ? rowMax : lineBoxMax; }
};

// Slots 1-300; slot 0 unused.
std::array<Target, 301> targets();

// Fixed-seed generator; the same stream on every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) {
        const auto bound = static_cast<std::uint64_t>(n);
        const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % bound);
        std::uint64_t x;
        do x = next();
        while (x >= limit);
        return static_cast<int>(x % bound);
    }
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<std::size_t>(below(static_cast<int>(i)))]);
    }

private:
    std::uint64_t s_;
};

struct Problem {
    sudoku::Grid problem{}, answer{};
};

// Checks a grid pair against its target (all but the bank-wide rules).
bool meets(const Target& t, const Problem& p, std::string* why = nullptr);
// Searches for a pair meeting the target; deterministic in the seed.
Problem generate(const Target& t, std::uint64_t seed);

// Writes the 16 fill procedures into `dir`.
void writeBank(const std::string& dir, const std::array<Problem, 301>& bank);

}  // namespace bankgen
