// The window as created: each control's place, look and text; stacking and tab order.
#include "board/Form1.h"

#include <utility>

#include "board/Colors.h"

using forms::Align;
using forms::Border;
using forms::Font;
using forms::FontFamily;
using forms::Look;
using forms::Rect;

namespace {

// Gothic font at pt points, plain unless bold or italic is asked for; G(11.25) is the plain face
// of most buttons.
constexpr Font G(double pt, bool bold = false, bool italic = false) {
    return {FontFamily::Gothic, pt, bold, italic};
}
// Mincho font with no bold or italic, used by the explanation panel and the notice line.
constexpr Font M(double pt) { return {FontFamily::Mincho, pt}; }
// Kaisho font: K(24, true) draws the grid cells and tiles, and K(14.25) is the window font.
constexpr Font K(double pt, bool bold = false) { return {FontFamily::Kaisho, pt, bold}; }

using board::kCream;
using board::kGreen;
using board::kWhite;

// Left (and top) of grid rows and columns: 600 apart inside a block, 720
// between blocks, where the bars cover the gap.
constexpr int kCellPos[9] = {360, 960, 1560, 2280, 2880, 3480, 4200, 4800, 5400};
// Cells are 15 twips wider than the 600 spacing, so neighbours in a block overlap: 360+615=975
// passes 960. Across a block gap, 1560+615=2175 leaves 105 twips to 2280, which the bar from 2160
// to 2295 covers.
constexpr int kCell = 615;

// Expands I = 0..N-1 into one braced list, so element i is built in place from make(i). The array
// therefore needs neither a copy nor a default constructor for T.
template <typename T, std::size_t N, typename F, std::size_t... I>
std::array<T, N> makeArrayImpl(F&& make, std::index_sequence<I...>) {
    return {make(static_cast<int>(I))...};
}
// Builds a control array whose elements cannot be copied.
template <typename T, std::size_t N, typename F>
std::array<T, N> makeArray(F&& make) {
    // make is passed on as an lvalue and called once per index, in index order.
    return makeArrayImpl<T, N>(make, std::make_index_sequence<N>{});
}

// Cell i sits in column i%9 and row i/9; for example, i=40 gives column 4 and row 4, with left and
// top both at 2880. Both grid layers take the same rectangles and differ only in border.
forms::Label cell(int i, Border border) {
    return forms::Label(
        Rect{kCellPos[i % 9], kCellPos[i / 9], kCell, kCell},
        Look{.font = K(24, true), .back = kWhite, .border = border, .align = Align::Centre});
}

// The title and the count beneath it: italic gothic, centred, in colour.
constexpr Look title(double pt, forms::Color fore, forms::Color back) {
    // The shared look of the heading and the count beneath it; only size and colours vary.
    return Look{.font = G(pt, false, true), .fore = fore, .back = back, .align = Align::Centre};
}

// Default look apart from the font.
forms::CommandButton button(Rect r, Font f, std::u16string caption) {
    return forms::CommandButton(r, Look{.font = f}, std::move(caption));
}

// The runs of 37 and 10 ASCII spaces are part of the caption text itself, placed between the title
// and the rules.
std::u16string rulesCaption() {
    return u"\u3000ミズナラ字盤（全１００問）" + std::u16string(37, u' ') + u"\u3000\u3000\u3000" +
           std::u16string(10, u' ') +
           u"\u3000ルール\u3000\u3000"
           u"９Ｘ９のワクにことわざの９文字が縦９列・横９列のおよび太線で囲まれた"
           u"３Ｘ３の各ブロックに重複しないように１文字ずつ入ります。";
}

// Text of Label11, which shares its rectangle with the explanation panel and, unlike that panel,
// starts visible.
const std::u16string kHowToPlay =
    u"  遊び方\u3000\u3000△▽や乱数で問題番号を選び問題をセットします。"
    u"ルールに従って答えを見つけたら\u3000ことわざの９文字の中から答えの文字を"
    u"クリックし選択文字の窓に表示されたのを確認してから答えの場所をクリック"
    u"します。その文字が表示されれば正解です。間違っている時は音で知らせ"
    u"お手つきになります。お手つきを１０回するとやり直しです。"
    u"解答を見るとお手つきが２回加算されます。";

}  // namespace

const std::u16string Form1::kCaption = u"wum59r-jギャラリー\u3000ミズナラ字盤（１００問）";
// Also the font of the reading panel Label20.
const forms::Font Form1::kFont = K(14.25);

// Members are built in their declaration order in the class, which this list follows. system_ is a
// reference, so the System must outlive the form. Timer1 starts at 100; Form_Load sets it to 0,
// keeping the clock stopped.
Form1::Form1(forms::System& system)
    : Label19(makeArray<forms::Label, 81>([](int i) { return cell(i, Border::Single); })),
      Label18(makeArray<forms::Label, 81>([](int i) { return cell(i, Border::None); })),
      Picture5(makeArray<forms::PictureBox, 4>([](int i) {
          // Index 1 is the left edge, 0 the first inner line.
          constexpr int left[4] = {2160, 240, 4080, 6000};
          // Left edge at 240-375 under the first column at 360; 2160 and 4080 span the block gaps;
          // 6000-6135 is the right edge past the last cell's end at 6015. Each bar runs from 240
          // to 6135, so it reaches past the corners.
          return forms::PictureBox(Rect{left[i], 240, 135, 5895});
      })),
      Picture6(makeArray<forms::PictureBox, 4>([](int i) {
          constexpr int top[4] = {240, 2160, 4080, 6000};
          // Unlike Picture5, index 0 is the top edge. Width 5655 runs 360 to 6015, the columns
          // alone, while the vertical bars cover the corners.
          return forms::PictureBox(Rect{360, top[i], 5655, 135});
      })),
      Label2(Rect{240, 6480, 2295, 255}, Look{.font = G(12), .align = Align::Centre}, u"ことわざ"),
      Label16(makeArray<forms::Label, 9>([](int k) {
          // Tile k is at 240+600k, so k=8 ends at 5655. Tiles overlap by 15 twips like the cells
          // and share a top with the selection box Label17.
          return forms::Label(Rect{240 + 600 * k, 6960, kCell, kCell},
                              Look{.font = K(24, true),
                                   .back = kWhite,
                                   .border = Border::Single,
                                   .align = Align::Centre});
      })),
      Label5(Rect{5640, 6600, 1215, 375}, Look{.font = G(11.25)}, u"\u3000選択文字"),
      Label17(Rect{6000, 6960, kCell, kCell}, Look{.font = K(24, true),
                                                   .back = kCream,
                                                   .border = Border::Single,
                                                   .align = Align::Centre}),
      Label9(Rect{6240, 240, 3855, 495}, title(18, board::kRed, board::kPaleCyan), u"ミズナラ字盤"),
      Label10(Rect{6240, 720, 3855, 375}, title(14.25, board::kPurple, board::kPink),
              u"全１００問"),
      Label1(Rect{6240, 1440, 1695, 495}, Look{.font = G(15.75)}, u"第\u3000\u3000\u3000\u3000問"),
      Text1(Rect{6600, 1320, 735, 420}, Look{.font = G(14.25), .align = Align::Centre}, u"1"),
      Command5(button(Rect{7800, 1200, 375, 375}, G(11.25), u"△")),
      Command3(button(Rect{8160, 1200, 375, 375}, G(11.25), u"▲")),
      Command6(button(Rect{7800, 1560, 375, 375}, G(11.25), u"▽")),
      Command4(button(Rect{8160, 1560, 375, 375}, G(11.25), u"▼")),
      Command1(Rect{8880, 1200, 1215, 735}, Look{.font = G(11.25), .back = board::kOlive},
               u"問題セット"),
      Command7(button(Rect{6360, 2040, 2175, 495}, G(11.25), u"乱数で問題を選ぶ")),
      Command2(button(Rect{8760, 2040, 1335, 495}, G(11.25), u"解答を見る")),
      Label4(Rect{6960, 2745, 2295, 270}, Look{.font = G(11.25)},
             u"お手つき回数\u3000\u3000\u3000\u3000回"),
      Text2(Rect{8400, 2640, 375, 375}, Look{.font = G(11.25), .align = Align::Centre}),
      Label3(Rect{6360, 3120, 3735, 735}, Look{.font = G(11.25, true),
                                               .fore = board::kDarkRed,
                                               .back = kCream,
                                               .border = Border::Single,
                                               .align = Align::Centre}),
      Label7(Rect{6360, 4320, 855, 495}, Look{.font = G(15.75), .align = Align::Centre}, u"時間"),
      Text3(Rect{7320, 4200, 2775, 495}, Look{.font = G(18, true), .align = Align::Centre}),
      Timer1(100),
      Command9(button(Rect{2880, 6480, 1335, 375}, G(11.25), u"読み")),
      Command10(button(Rect{4320, 6480, 1335, 375}, G(11.25), u"解\u3000説")),
      Command8(button(Rect{7680, 4920, 1935, 375}, G(9), u"遊び方")),
      Label20(
          Rect{240, 7560, 5415, 375},
          Look{.font = kFont, .back = kWhite, .border = Border::Single, .align = Align::Centre}),
      Label21(Rect{6840, 5400, 3255, 3135}, Look{.font = M(14.25),
                                                 .fore = kGreen,
                                                 .back = kWhite,
                                                 .border = Border::Single,
                                                 .visible = false}),
      Label11(Rect{6840, 5400, 3255, 3135},
              Look{.font = G(11.25), .fore = kGreen, .back = kWhite, .border = Border::Single},
              kHowToPlay),
      Label8(Rect{240, 8400, 6015, 375},
             Look{.font = G(18),
                  .fore = board::kBrightGreen,
                  .back = board::kPaleCyan,
                  .align = Align::Centre},
             u"wum59r-jギャラリー\u3000パズルコーナー"),
      Label12(Rect{240, 8760, 3495, 315}, Look{.font = G(11.25), .fore = kGreen},
              u"http://www.example.jp/"),
      Label15(Rect{4080, 8760, 3495, 255}, Look{.font = G(11.25), .fore = kGreen},
              u"メール\u3000info@example.jp"),
      Label6(Rect{240, 9120, 9855, 975},
             Look{.font = G(14.25, true), .fore = board::kPeriwinkle, .back = board::kPaleGreen},
             rulesCaption()),
      Label22(Rect{240, 10200, 7935, 255}, Look{.font = M(11.25), .fore = board::kTeal},
              u"ミズナラ字盤出版用原稿あります。お問い合わせは。メールで！"),
      Label13(Rect{8280, 10200, 1695, 255}, Look{.font = G(11.25), .fore = board::kOlive},
              u"\u30002026.12制作"),
      system_(system) {}

// Pointers into this form's own members; they stay valid only while the form lives. Label18 comes
// first, so the answer layer lies beneath the play layer.
std::vector<forms::Control*> Form1::stackingOrder() {
    std::vector<forms::Control*> v;
    forEachStacked([&v](forms::Control& c) { v.push_back(&c); });
    return v;
}

// Labels never take focus. The picture bars sit in the middle of the order, between the text boxes
// and the remaining buttons.
std::vector<forms::Control*> Form1::tabOrder() {
    std::vector<forms::Control*> v{&Command1, &Command2, &Command3, &Command4,
                                   &Text1,    &Text2,    &Text3};
    for (auto& c : Picture5) v.push_back(&c);
    for (auto& c : Picture6) v.push_back(&c);
    v.insert(v.end(), {&Command5, &Command6, &Command7, &Command8, &Command9, &Command10});
    return v;
}
