#pragma once
// The committed grid bank as the 16 fill procedures leave it, and what the
// bank check measures of each problem: made once per test program, shared
// by the bank tests.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "tests/board/FakeSystem.h"
#include "tests/tables/bank_facts.h"

namespace banktest {

using Fill = void (Form1::*)();
struct Procedure {
    const char* name;
    Fill fill;
    bool answers;  // writes ko, else mon
    int first, last;
};
inline const Procedure kProcedures[] = {
    {"monset", &Form1::monset, false, 1, 40},     {"monset1", &Form1::monset1, false, 41, 80},
    {"monset2", &Form1::monset2, false, 81, 120}, {"monset3", &Form1::monset3, false, 121, 160},
    {"monset4", &Form1::monset4, false, 161, 200}, {"monset5", &Form1::monset5, false, 201, 240},
    {"monset6", &Form1::monset6, false, 241, 280}, {"monset7", &Form1::monset7, false, 281, 300},
    {"koset", &Form1::koset, true, 1, 40},        {"koset1", &Form1::koset1, true, 41, 80},
    {"koset2", &Form1::koset2, true, 81, 120},    {"koset3", &Form1::koset3, true, 121, 160},
    {"koset4", &Form1::koset4, true, 161, 200},   {"koset5", &Form1::koset5, true, 201, 240},
    {"koset6", &Form1::koset6, true, 241, 280},   {"koset7", &Form1::koset7, true, 281, 300},
};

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
        static const Filled bank;
        return bank.form;
    }
    static const bankfacts::Facts& at(int n) {
        static const std::vector<bankfacts::Facts> facts = [] {
            std::vector<bankfacts::Facts> all(301);
            for (int k = 1; k <= 300; ++k)
                if (form().mon[k] && form().ko[k]) all[k] = bankfacts::measure(*form().mon[k], *form().ko[k]);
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

private:
    struct Filled {
        FakeSystem system;
        Form1 form{system};
        Filled() {
            for (const auto& p : kProcedures) (form.*p.fill)();
        }
    };
};

}  // namespace banktest
