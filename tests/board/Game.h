#pragma once
// Small drivers that act as a player would on the model.
#include <string>

#include "board/Colors.h"
#include "tests/board/FakeSystem.h"

inline void setProblem(Form1& f, int n) {
    std::u16string text;
    for (char c : std::to_string(n)) text.push_back(static_cast<char16_t>(c));
    f.Text1.setText(text);
    f.Command1_Click();
}

inline void pickTile(Form1& f, int k) {
    f.Label16_MouseDown(k);
    f.Label16_Click(k);
}

inline int greyCells(const Form1& f) {
    int n = 0;
    for (const auto& c : f.Label19) n += c.backColor() == board::kGrey;
    return n;
}

// The answer value of cell i of problem n, from the filled tables.
inline int answerValue(const Form1& f, int n, int i) { return (*f.ko[n])[i]; }

// Places the right character into every empty cell but `leave` of them.
inline void fillAllBut(Form1& f, int n, int leave) {
    for (int i = 0; i < 81 && greyCells(f) > leave; ++i) {
        if (f.Label19[i].backColor() != board::kGrey) continue;
        pickTile(f, answerValue(f, n, i) - 1);
        f.Label19_Click(i);
    }
}

inline const std::u16string kLimitNotice = u"お手つきは１０回までです。";
inline const std::u16string kLossMessage = u"お手つきを１０回したのでやり直しです。";
