#pragma once
// Small drivers that act as a player would on the model.
#include <optional>
#include <string>
#include <vector>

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
inline const std::u16string kBadNumber = u"問題番号は１から１００までの数字を入れてください。";

// What a player can see of one control: its caption or text, back colour and
// visibility.
struct ControlState {
    std::u16string text;
    std::optional<forms::Color> back;
    bool visible = true;
    friend bool operator==(const ControlState&, const ControlState&) = default;
};

// Every control in stacking order, the timer and the fields of the game.
struct Snapshot {
    std::vector<std::pair<const forms::Control*, ControlState>> controls;
    int interval = 0;
    std::int16_t sentaku = 0, otetsuki = 0, nokori = 0;
    std::int32_t jikan = 0;
    std::u16string jikanmoji;
};

inline Snapshot snapshot(Form1& f) {
    Snapshot s;
    for (forms::Control* c : f.stackingOrder()) {
        ControlState state;
        if (auto* l = dynamic_cast<forms::Label*>(c)) {
            state = {l->caption(), l->backColor(), l->visible()};
        } else if (auto* b = dynamic_cast<forms::CommandButton*>(c)) {
            state = {b->caption(), b->backColor(), b->visible()};
        } else if (auto* t = dynamic_cast<forms::TextBox*>(c)) {
            state = {t->text(), t->backColor(), t->visible()};
        } else if (auto* p = dynamic_cast<forms::PictureBox*>(c)) {
            state = {u"", p->backColor(), true};
        }
        s.controls.emplace_back(c, state);
    }
    s.interval = f.Timer1.interval();
    s.sentaku = f.sentaku;
    s.otetsuki = f.otetsuki;
    s.nokori = f.nokori;
    s.jikan = f.jikan;
    s.jikanmoji = f.jikanmoji;
    return s;
}

// What differs between two snapshots, leaving out one control; controls are
// named by their place in the stacking order.
inline std::vector<std::string> differences(const Snapshot& a, const Snapshot& b,
                                            const forms::Control* except = nullptr) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < a.controls.size() && i < b.controls.size(); ++i) {
        if (a.controls[i].first == except) continue;
        if (!(a.controls[i].second == b.controls[i].second))
            out.push_back("control " + std::to_string(i));
    }
    if (a.controls.size() != b.controls.size()) out.push_back("number of controls");
    if (a.interval != b.interval) out.push_back("Timer1 interval");
    if (a.sentaku != b.sentaku) out.push_back("sentaku");
    if (a.otetsuki != b.otetsuki) out.push_back("otetsuki");
    if (a.nokori != b.nokori) out.push_back("nokori");
    if (a.jikan != b.jikan) out.push_back("jikan");
    if (a.jikanmoji != b.jikanmoji) out.push_back("jikanmoji");
    return out;
}

// UTF-8 of a text, for messages (every character of ours is one unit).
inline std::string utf8(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

inline std::string joined(const std::vector<std::string>& parts) {
    std::string s;
    for (const auto& p : parts) s += (s.empty() ? "" : ", ") + p;
    return s;
}
