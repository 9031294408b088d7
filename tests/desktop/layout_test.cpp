// Where each control lands on the window, what lies on top, and the fonts
// that really draw the text.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <utility>

#include "Helpers.h"
#include "board/Colors.h"
#include "desktop/ControlNames.h"
#include "desktop/Widgets.h"

namespace {

struct Place {
    const char* name;
    std::function<forms::Control&(Form1&)> control;
    QRect pixels;
};

const Place kPlaces[] = {
    {"Label19(0) top-left cell", [](Form1& f) -> forms::Control& { return f.Label19[0]; }, {24, 24, 41, 41}},
    {"Label19(8) top-right cell", [](Form1& f) -> forms::Control& { return f.Label19[8]; }, {360, 24, 41, 41}},
    {"Label19(30) centre block", [](Form1& f) -> forms::Control& { return f.Label19[30]; }, {152, 152, 41, 41}},
    {"Label19(72) bottom-left", [](Form1& f) -> forms::Control& { return f.Label19[72]; }, {24, 360, 41, 41}},
    {"Label19(80) bottom-right", [](Form1& f) -> forms::Control& { return f.Label19[80]; }, {360, 360, 41, 41}},
    {"Label18(30) answer layer", [](Form1& f) -> forms::Control& { return f.Label18[30]; }, {152, 152, 41, 41}},
    {"Picture5(0) first inner line", [](Form1& f) -> forms::Control& { return f.Picture5[0]; }, {144, 16, 9, 393}},
    {"Picture5(1) left edge", [](Form1& f) -> forms::Control& { return f.Picture5[1]; }, {16, 16, 9, 393}},
    {"Picture6(3) bottom edge", [](Form1& f) -> forms::Control& { return f.Picture6[3]; }, {24, 400, 377, 9}},
    {"Label16(8) last tile", [](Form1& f) -> forms::Control& { return f.Label16[8]; }, {336, 464, 41, 41}},
    {"Label17 selection box", [](Form1& f) -> forms::Control& { return f.Label17; }, {400, 464, 41, 41}},
    {"Label1", [](Form1& f) -> forms::Control& { return f.Label1; }, {416, 96, 113, 33}},
    {"Text1 number box", [](Form1& f) -> forms::Control& { return f.Text1; }, {440, 88, 49, 28}},
    {"Command5", [](Form1& f) -> forms::Control& { return f.Command5; }, {520, 80, 25, 25}},
    {"Command1 set problem", [](Form1& f) -> forms::Control& { return f.Command1; }, {592, 80, 81, 49}},
    {"Label4", [](Form1& f) -> forms::Control& { return f.Label4; }, {464, 183, 153, 18}},
    {"Text3 time box", [](Form1& f) -> forms::Control& { return f.Text3; }, {488, 280, 185, 33}},
    {"Label21 explanation panel", [](Form1& f) -> forms::Control& { return f.Label21; }, {456, 360, 217, 209}},
    {"Label11 how-to-play panel", [](Form1& f) -> forms::Control& { return f.Label11; }, {456, 360, 217, 209}},
    {"Label20 reading panel", [](Form1& f) -> forms::Control& { return f.Label20; }, {16, 504, 361, 25}},
    {"Label6 rules", [](Form1& f) -> forms::Control& { return f.Label6; }, {16, 608, 657, 65}},
    {"Label13 date", [](Form1& f) -> forms::Control& { return f.Label13; }, {552, 680, 113, 17}},
};

}  // namespace

using Layout = ShownFace;

TEST_F(Layout, WindowIsFixedAtItsClientSize) {
    QWidget& w = face.window();
    EXPECT_EQ(w.size(), QSize(689, 708));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("wum59r-jギャラリー\u3000ミズナラ字盤（１００問）"));
}

TEST_F(Layout, EachWidgetSitsAtItsPixelRectangle) {
    for (const Place& p : kPlaces) {
        ASSERT_NE(face.widgetOf(p.control(form)), nullptr) << p.name;
        EXPECT_EQ(face.placeOf(p.control(form)), p.pixels) << p.name;
    }
}

// A failing test can say which control it means, and so can a widget.
TEST_F(Layout, EachWidgetIsNamedAfterItsControl) {
    const std::pair<const forms::Control*, const char*> spots[] = {
        {&form.Command1, "Command1"},   {&form.Command10, "Command10"}, {&form.Text1, "Text1"},
        {&form.Label16[3], "Label16_3"}, {&form.Label19[40], "Label19_40"},
        {&form.Label18[0], "Label18_0"}, {&form.Picture6[3], "Picture6_3"}, {&form.Label13, "Label13"},
    };
    for (const auto& [control, name] : spots) EXPECT_EQ(desktop::controlName(form, *control), name);

    const std::vector<forms::Control*> stack = form.stackingOrder();
    std::set<std::string> names;
    for (const forms::Control* c : stack) {
        const std::string name = desktop::controlName(form, *c);
        names.insert(name);
        const QWidget* cells = face.widgetOf(form.Label19[0]);
        EXPECT_EQ(face.widgetOf(*c)->objectName().toStdString(),
                  face.widgetOf(*c) == cells ? "Label18_Label19" : name);
    }
    EXPECT_EQ(names.size(), stack.size()) << "a name for each control, none twice";
    EXPECT_EQ(names.count(""), 0u);
}

TEST_F(Layout, UpperControlsCoverLowerOnes) {
    // Play layer over answer layer; bars over the cells they overlap.
    EXPECT_EQ(face.controlAt(centreOf(form.Label19[30])), &form.Label19[30]);
    EXPECT_EQ(face.controlAt(QPoint(144, 40)), &form.Picture5[0]);
    EXPECT_EQ(face.controlAt(QPoint(40, 24)), &form.Picture6[0]);
    // The number box stands in the gap of "第　　　　問".
    EXPECT_EQ(face.controlAt(centreOf(form.Text1)), &form.Text1);

    // The explanation panel starts hidden and, once shown, covers the
    // how-to-play panel; hiding the play layer uncovers the answer layer.
    const QPoint panel = centreOf(form.Label11);
    EXPECT_EQ(face.controlAt(panel), &form.Label11);
    form.Label21.setVisible(true);
    EXPECT_EQ(face.controlAt(panel), &form.Label21);
    form.Label19[30].setVisible(false);
    EXPECT_EQ(face.controlAt(centreOf(form.Label19[30])), &form.Label18[30]);
}

TEST(Fonts, EachFaceResolvesToItsStandIn) {
    desktop::Face face;
    Form1& f = face.form();
    struct Case {
        const char* face;
        const forms::Control& control;
        const char* family;
        int pixels;
        bool bold, italic;
    };
    const Case cases[] = {
        {"G 12 (Label2)", f.Label2, "Mizunara9 PGothic", 16, false, false},
        {"G 18 italic (Label9)", f.Label9, "Mizunara9 PGothic", 24, false, true},
        {"G 18 bold (Text3)", f.Text3, "Mizunara9 PGothic", 24, true, false},
        {"G 9 (Command8)", f.Command8, "Mizunara9 PGothic", 12, false, false},
        {"M 14.25 (Label21)", f.Label21, "Mizunara9 Mincho", 19, false, false},
        {"M 11.25 (Label22)", f.Label22, "Mizunara9 Mincho", 15, false, false},
        {"K 24 bold (Label19)", f.Label19[0], "KouzanBrushFont", 32, true, false},
        {"K 24 bold (Label16)", f.Label16[4], "KouzanBrushFont", 32, true, false},
        {"window's K 14.25 (Label20)", f.Label20, "KouzanBrushFont", 19, false, false},
    };
    for (const Case& c : cases) {
        const QFont font = face.widgetOf(c.control)->font();
        const QFontInfo info(font);
        std::cout << "[ font ] " << c.face << " -> " << info.family().toStdString() << ' '
                  << info.pixelSize() << "px" << (info.bold() ? " bold" : "")
                  << (info.italic() ? " italic" : "") << '\n';
        EXPECT_EQ(info.family().toStdString(), c.family) << c.face;
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.face;
        EXPECT_EQ(font.bold(), c.bold) << c.face;
        EXPECT_EQ(font.italic(), c.italic) << c.face;
    }
    // What has no font of its own, such as a text box's menu, takes the
    // window's brush face.
    for (const QFont& inherited : {face.window().font(), QApplication::font()}) {
        EXPECT_EQ(QFontInfo(inherited).family().toStdString(), "KouzanBrushFont");
        EXPECT_EQ(inherited.pixelSize(), 19);
    }
}

TEST(Fonts, EveryFixedCaptionReadsWhole) {
    desktop::Face face;
    for (forms::Control* c : face.form().stackingOrder()) {
        auto* label = dynamic_cast<desktop::CaptionLabel*>(face.widgetOf(*c));
        if (!label) continue;
        const auto* control = dynamic_cast<forms::Label*>(c);
        EXPECT_TRUE(label->readsWhole())
            << QString::fromStdU16String(control->caption()).toStdString();
    }
    // The check can fail: a caption far too long for its label.
    Form1& f = face.form();
    f.Label1.setCaption(f.Label1.caption() + f.Label1.caption() + f.Label1.caption());
    EXPECT_FALSE(static_cast<desktop::CaptionLabel*>(face.widgetOf(f.Label1))->readsWhole());
}

namespace {

// Characters a label or button shows that its own font lacks. Its font takes
// none from other fonts, so a missing one would draw as an empty box.
std::u16string missingIn(const QFont& font, const std::u16string& text) {
    QFont own = font;
    own.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics metrics(own);
    std::u16string missing;
    for (char16_t c : text) {
        if (c != u' ' && c != u'\u3000' && !metrics.inFontUcs4(c)) missing += c;
    }
    return missing;
}

// Every caption of every label and button now on the window, in the font
// its widget draws it with.
void expectCaptionsInTheirFonts(desktop::Face& face, const std::string& step) {
    for (forms::Control* c : face.form().stackingOrder()) {
        std::u16string caption;
        if (const auto* label = dynamic_cast<forms::Label*>(c)) caption = label->caption();
        else if (const auto* button = dynamic_cast<forms::CommandButton*>(c))
            caption = button->caption();
        else
            continue;  // text boxes take what the player types, in any font
        const std::u16string missing = missingIn(face.widgetOf(*c)->font(), caption);
        EXPECT_TRUE(missing.empty())
            << step << ": " << QString::fromStdU16String(caption).toStdString() << " lacks "
            << QString::fromStdU16String(missing).toStdString();
    }
}

}  // namespace

TEST(Fonts, EveryCaptionTheGameCanShowIsInItsOwnFont) {
    desktop::Face face;
    Form1& f = face.form();
    expectCaptionsInTheirFonts(face, "first seen");
    f.Command8_Click();  // how-to-play toggle both ways
    expectCaptionsInTheirFonts(face, "help hidden");
    f.Command8_Click();
    f.Text1.setText(u"0");
    f.Command1_Click();
    expectCaptionsInTheirFonts(face, "no such problem");
    // Every proverb: its tiles, heading, reading, explanation and answer.
    for (int n = 1; n <= 100; ++n) {
        f.Text1.setText(QString::number(n).toStdU16String());
        f.Command1_Click();
        f.Command9_Click();
        f.Command10_Click();
        const std::string step = "problem " + std::to_string(n);
        expectCaptionsInTheirFonts(face, step + " set, panels shown");
        f.Command9_Click();
        f.Command10_Click();
        expectCaptionsInTheirFonts(face, step + " panels hidden");
        f.Command2_Click();
        expectCaptionsInTheirFonts(face, step + " answer shown");
    }
    // A win, then ten misses.
    f.Text1.setText(u"1");
    f.Command1_Click();
    for (int i = 0; i < 81; ++i) {
        if (f.Label19[i].backColor() != board::kGrey) continue;
        const int tile = (*f.ko[1])[i] - 1;
        f.Label16_MouseDown(tile);
        f.Label16_Click(tile);
        f.Label19_Click(i);
    }
    ASSERT_EQ(f.Label3.caption().substr(0, 8), u"正解です。時間は");
    expectCaptionsInTheirFonts(face, "won");
    f.Command1_Click();
    for (int misses = 0; misses < 10; ++misses) {
        int cell = 0;
        while (f.Label19[cell].backColor() != board::kGrey) ++cell;
        const int wrong = (*f.ko[1])[cell] % 9;  // any tile but the right one
        f.Label16_MouseDown(wrong);
        f.Label16_Click(wrong);
        f.Label19_Click(cell);
    }
    ASSERT_EQ(f.Label3.caption(), u"お手つきを１０回したのでやり直しです。");
    expectCaptionsInTheirFonts(face, "lost");
    // The check can fail: a character no Japanese font here has.
    EXPECT_EQ(missingIn(face.widgetOf(f.Label3)->font(), u"한"), u"한");
}

// The game's cut of each IPA face draws every caption exactly as the whole
// face does: the same outlines, hinting and metrics.
TEST(Fonts, CutFacesDrawLikeTheWholeFaces) {
    desktop::Face face;
    Form1& f = face.form();
    f.Command1_Click();
    f.Command10_Click();
    const std::pair<QString, QString> cuts[] = {
        {QStringLiteral("Mizunara9 PGothic"), QStringLiteral("IPAPGothic")},
        {QStringLiteral("Mizunara9 Mincho"), QStringLiteral("IPAMincho")},
    };
    const auto draw = [](const QFont& font, const QString& text) {
        QImage image(1200, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(2, 30), text);
        return image;
    };
    int compared = 0;
    for (forms::Control* c : f.stackingOrder()) {
        const auto* label = dynamic_cast<forms::Label*>(c);
        if (!label || label->caption().empty()) continue;
        const QFont cut = face.widgetOf(*c)->font();
        for (const auto& [ours, whole] : cuts) {
            if (QFontInfo(cut).family() != ours) continue;
            QFont original = cut;
            original.setFamily(whole);
            ASSERT_EQ(QFontInfo(original).family(), whole);
            // A caption in pieces short enough for one line of the image.
            const QString caption = QString::fromStdU16String(label->caption());
            for (qsizetype at = 0; at < caption.size(); at += 40) {
                const QString piece = caption.mid(at, 40);
                EXPECT_EQ(draw(cut, piece), draw(original, piece)) << piece.toStdString();
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 10);
}
