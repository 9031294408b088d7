#pragma once
// The game's one window: its controls in their design state, its fields and
// its event handlers. Knows nothing of the desktop toolkit.
//
// Where the game's state lives once a problem is laid out:
// - the answers are the captions of the answer layer Label18;
// - an empty cell is a play-layer Label19 whose back colour is grey
//   (board::kGrey); a given or filled cell is white;
// - the miss count is otetsuki: 10 or more is a lost game, no grey cell left
//   is a won one; the phase is never stored apart from these;
// - the clock runs while Timer1's interval is 1000 and is stopped at 0;
//   jikan counts its ticks;
// - the tables mon, ko, koto, yomi and kai are read only by set-up.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/Colors.h"
#include "board/DigitGrid.h"
#include "forms/Controls.h"
#include "forms/System.h"

class Form1 {
public:
    explicit Form1(forms::System& system);

    // --- the window itself ---
    static constexpr int kClientWidth = 10335;   // twips
    static constexpr int kClientHeight = 10620;  // twips
    static constexpr int kLeft = 870, kTop = 1905;
    static const std::u16string kCaption;
    static const forms::Font kFont;  // the window's own font
    static constexpr forms::Color kForeColor = board::kMaroon;

    // --- controls ---
    std::array<forms::Label, 81> Label19;       // play layer
    std::array<forms::Label, 81> Label18;       // answer layer
    std::array<forms::PictureBox, 4> Picture5;  // vertical block bars
    std::array<forms::PictureBox, 4> Picture6;  // horizontal block bars

    forms::Label Label2;                  // heading of the choice row
    std::array<forms::Label, 9> Label16;  // choice tiles
    forms::Label Label5;
    forms::Label Label17;  // selection box

    forms::Label Label9, Label10, Label1;
    forms::TextBox Text1;  // number box
    forms::CommandButton Command5, Command3, Command6, Command4;
    forms::CommandButton Command1, Command7, Command2;

    forms::Label Label4;
    forms::TextBox Text2;  // miss counter
    forms::Label Label3;   // status line
    forms::Label Label7;
    forms::TextBox Text3;  // time box
    forms::Timer Timer1;

    forms::CommandButton Command9, Command10, Command8;
    forms::Label Label20;  // reading panel
    forms::Label Label21;  // explanation panel
    forms::Label Label11;  // how-to-play panel

    forms::Label Label8, Label12, Label15, Label6, Label22, Label13;

    // --- fields, in declaration order ---
    std::int16_t sentaku = 0;
    std::int16_t otetsuki = 0;
    std::int16_t nokori = 0;
    std::int32_t jikan = 0;
    std::u16string jikanmoji;
    std::array<std::optional<DigitGrid>, 301> mon;
    std::array<std::optional<DigitGrid>, 301> ko;
    std::array<std::u16string, 101> koto;
    std::array<std::u16string, 101> yomi;
    std::array<std::u16string, 101> kai;

    // --- handlers ---
    void Form_Load();
    void Timer1_Timer();
    void Command1_Click();   // set the problem
    void Command2_Click();   // show / hide the answer
    void Command3_Click();   // +1
    void Command4_Click();   // -1
    void Command5_Click();   // +10
    void Command6_Click();   // -10
    void Command7_Click();   // random number
    void Command8_Click();   // how-to-play panel
    void Command9_Click();   // reading panel
    void Command10_Click();  // explanation panel
    void Label16_MouseDown(int index);
    void Label16_Click(int index);
    void Label19_Click(int index);

    void jikanmojiset();

    // --- fill procedures (tables/) ---
    void kotoset();
    void yomiset();
    void kaiset();
    void monset();
    void monset1();
    void monset2();
    void monset3();
    void monset4();
    void monset5();
    void monset6();
    void monset7();
    void koset();
    void koset1();
    void koset2();
    void koset3();
    void koset4();
    void koset5();
    void koset6();
    void koset7();

    // Every shown control from the bottom of the stack to the top.
    std::vector<forms::Control*> stackingOrder();
    // Calls visit(control) for each control of stackingOrder(), in that
    // order, with the control's own type.
    template <class Visit>
    void forEachStacked(Visit&& visit) {
        const auto each = [&visit](auto&... controls) { (visit(controls), ...); };
        for (auto& c : Label18) visit(c);
        for (auto& c : Label19) visit(c);
        for (auto& c : Picture5) visit(c);
        for (auto& c : Picture6) visit(c);
        each(Label2, Label5);
        for (auto& c : Label16) visit(c);
        each(Label17, Label9, Label10, Label1, Text1, Command5, Command3, Command6, Command4,
             Command1, Command7, Command2, Label4, Text2, Label3, Label7, Text3, Command9,
             Command10, Command8, Label20, Label11, Label21, Label8, Label12, Label15, Label6,
             Label22, Label13);
    }
    // Controls that take the keyboard focus, in tab order; the first holds it
    // when the window opens.
    std::vector<forms::Control*> tabOrder();

private:
    static constexpr std::int16_t kMissLimit = 10;  // the miss that loses
    static constexpr int kTickMs = 1000;            // the clock's one-second tick

    // The three steps of a set-up with a good number.
    void fillTables();
    void resetGame();
    void layOut(std::int16_t n);

    void countMiss();

    forms::System& system_;
};
