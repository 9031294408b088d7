// bankgen [out-dir] - writes the 16 grid fill procedures (default tables/grids).
#include <chrono>
#include <cstdio>
#include <set>
#include <string>

#include "tools/bankgen/bankgen.h"

namespace {

// The base seed; seedFor mixes the slot number and the round into it.
constexpr std::uint64_t kSeed = 0x4d49'5a55'4e41'5241ull;

// The slot number goes into the high 32 bits and the round into the low bits, so each slot and
// round gets its own seed and a rerun rebuilds the same bank.
std::uint64_t seedFor(int n, int round) {
    return kSeed ^ (static_cast<std::uint64_t>(n) << 32) ^ static_cast<std::uint64_t>(round);
}

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bankgen;
    const auto targetsOf = targets();
    const std::string dir = argc > 1 ? argv[1] : "tables/grids";

    std::array<Problem, 301> bank{};
    std::set<sudoku::Grid> patterns, answers;
    // Rejects a problem whose canonical given pattern or canonical answer is already taken, and on
    // success records both, so no two problems in the bank share either.
    auto admit = [&](const Problem& p) {
        const auto pattern = sudoku::canonicalPattern(p.problem).form;
        const auto answer = sudoku::canonicalSolution(p.answer).form;
        if (patterns.count(pattern) || answers.count(answer)) return false;
        patterns.insert(pattern);
        answers.insert(answer);
        return true;
    };
    // Fixed grids are admitted first, so every generated problem has to differ from all of them.
    for (int n = 1; n <= 300; ++n) {
        const Target& t = targetsOf[static_cast<std::size_t>(n)];
        if (!t.problem) continue;
        Problem p{sudoku::parse(t.problem), sudoku::parse(t.answer)};
        std::string why;
        // When meets passes but admit rejects, why stays empty in the message.
        if (!meets(t, p, &why) || !admit(p)) {
            std::fprintf(stderr, "fixed problem %d does not meet its target: %s\n", n, why.c_str());
            return 1;
        }
        bank[static_cast<std::size_t>(n)] = p;
    }
    // The timer covers only generation, not the fixed grids.
    const auto start = std::chrono::steady_clock::now();
    for (int n = 1; n <= 300; ++n) {
        const Target& t = targetsOf[static_cast<std::size_t>(n)];
        if (t.problem) continue;
        // Tries new round seeds until admit accepts, with no limit on the number of rounds.
        for (int round = 0;; ++round) {
            Problem p = generate(t, seedFor(n, round));
            if (admit(p)) {
                bank[static_cast<std::size_t>(n)] = p;
                break;
            }
        }
    }
    writeBank(dir, bank);
    std::fprintf(stderr, "bankgen: 300 problems in %.1f s, written to %s\n", since(start),
                 dir.c_str());
    return 0;
}
