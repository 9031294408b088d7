#pragma once
// The committed grid bank as the 16 fill procedures leave it, and what the
// bank check measures of each problem: made once per test program, shared
// by the bank tests.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "tests/board/FakeSystem.h"
#include "tools/bankfacts/bankfacts.h"

namespace banktest {

inline DigitGrid digits(const char* text) {
    const auto g = sudoku::parse(text);
    DigitGrid d{};
    for (int i = 0; i < 81; ++i) d[i] = g[i];
    d[81] = 1;
    return d;
}

// Each test reads the bank; the fills and the measures run once, on first use.
class Bank : public ::testing::Test {
protected:
    static const Form1& form() {
        static const bankfacts::FilledBank bank;
        return bank.form();
    }
    static const bankfacts::Facts& at(int n) {
        static const std::vector<bankfacts::Facts> facts = [] {
            std::vector<bankfacts::Facts> all(301);
            for (int k = 1; k <= 300; ++k)
                if (form().mon[k] && form().ko[k])
                    all[k] = bankfacts::measure(*form().mon[k], *form().ko[k]);
            return all;
        }();
        return facts[n];
    }

    // How many problems of [first, last] have each number of givens.
    static std::map<int, int> givenCounts(int first, int last) {
        std::map<int, int> counts;
        for (int n = first; n <= last; ++n) ++counts[at(n).givens];
        return counts;
    }
    // Problems of [first, last] whose givens lack a value, with that value.
    static std::map<int, int> missingValues(int first, int last) {
        std::map<int, int> out;
        for (int n = first; n <= last; ++n) {
            std::vector<int> lacking;
            for (int v = 1; v <= 9; ++v)
                if (at(n).ofValue[v] == 0) lacking.push_back(v);
            if (!lacking.empty()) out[n] = lacking.size() == 1 ? lacking[0] : -1;
        }
        return out;
    }
    // Problems of [first, last] with an empty unit among [u0, u0 + 9), with
    // the empty units.
    static std::map<int, std::set<int>> emptyOf(int first, int last, int u0) {
        std::map<int, std::set<int>> out;
        for (int n = first; n <= last; ++n)
            for (int u = u0; u < u0 + 9; ++u)
                if (at(n).inUnit[u] == 0) out[n].insert(u - u0);
        return out;
    }
};

}  // namespace banktest
