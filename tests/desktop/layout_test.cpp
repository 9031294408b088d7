// Where each control lands on the window, what lies on top, and the fonts
// that really draw the text.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "Helpers.h"
#include "board/Colors.h"
#include "desktop/ControlNames.h"
#include "desktop/Fonts.h"
#include "desktop/Widgets.h"

using Layout = ShownFace;

TEST_F(Layout, WindowIsFixedAtItsClientSize) {
    QWidget& w = face.window();
    EXPECT_EQ(w.size(), QSize(689, 708));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("wum59r-jギャラリー\u3000ミズナラ字盤（１００問）"));
}

// Sample controls at their places in the design, in twips; 15 twips make
// one pixel at 96 dpi.
TEST_F(Layout, EachWidgetSitsAtItsPixelRectangle) {
    struct Place {
        const forms::Control& control;
        forms::Rect twips;
    };
    const Place places[] = {
        {form.Label19[0], {360, 360, 615, 615}},     // top-left cell
        {form.Label19[8], {5400, 360, 615, 615}},    // top-right cell
        {form.Label19[30], {2280, 2280, 615, 615}},  // centre block
        {form.Label19[72], {360, 5400, 615, 615}},   // bottom-left
        {form.Label19[80], {5400, 5400, 615, 615}},  // bottom-right
        {form.Label18[30], {2280, 2280, 615, 615}},  // answer layer
        {form.Picture5[0], {2160, 240, 135, 5895}},  // first inner line
        {form.Picture5[1], {240, 240, 135, 5895}},   // left edge
        {form.Picture6[3], {360, 6000, 5655, 135}},  // bottom edge
        {form.Label16[8], {5040, 6960, 615, 615}},   // last tile
        {form.Label17, {6000, 6960, 615, 615}},      // selection box
        {form.Label1, {6240, 1440, 1695, 495}},
        {form.Text1, {6600, 1320, 735, 420}},  // number box
        {form.Command5, {7800, 1200, 375, 375}},
        {form.Command1, {8880, 1200, 1215, 735}},  // set problem
        {form.Label4, {6960, 2745, 2295, 270}},
        {form.Text3, {7320, 4200, 2775, 495}},     // time box
        {form.Label21, {6840, 5400, 3255, 3135}},  // explanation panel
        {form.Label11, {6840, 5400, 3255, 3135}},  // how-to-play panel
        {form.Label20, {240, 7560, 5415, 375}},    // reading panel
        {form.Label6, {240, 9120, 9855, 975}},     // rules
        {form.Label13, {8280, 10200, 1695, 255}},  // date
    };
    for (const Place& p : places) {
        const std::string name = desktop::controlName(form, p.control);
        ASSERT_NE(face.widgetOf(p.control), nullptr) << name;
        const forms::Rect& t = p.twips;
        EXPECT_EQ(face.placeOf(p.control),
                  QRect(t.left / 15, t.top / 15, t.width / 15, t.height / 15))
            << name;
    }
}

// A failing test can say which control it means, and so can a widget.
TEST_F(Layout, EachWidgetIsNamedAfterItsControl) {
    const std::pair<const forms::Control*, const char*> spots[] = {
        {&form.Command1, "Command1"},
        {&form.Command10, "Command10"},
        {&form.Text1, "Text1"},
        {&form.Label16[3], "Label16_3"},
        {&form.Label19[40], "Label19_40"},
        {&form.Label18[0], "Label18_0"},
        {&form.Picture6[3], "Picture6_3"},
        {&form.Label13, "Label13"},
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
    const auto overlap = [](const forms::Control& a, const forms::Control& b) {
        return desktop::toPixels(a.rect()).intersected(desktop::toPixels(b.rect())).center();
    };
    EXPECT_EQ(face.controlAt(overlap(form.Picture5[0], form.Label19[2])), &form.Picture5[0]);
    EXPECT_EQ(face.controlAt(overlap(form.Picture6[0], form.Label19[0])), &form.Picture6[0]);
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
        {"G 12", f.Label2, "Mizunara9 PGothic", 16, false, false},
        {"G 18 italic", f.Label9, "Mizunara9 PGothic", 24, false, true},
        {"G 18 bold", f.Text3, "Mizunara9 PGothic", 24, true, false},
        {"G 9", f.Command8, "Mizunara9 PGothic", 12, false, false},
        {"M 14.25", f.Label21, "Mizunara9 Mincho", 19, false, false},
        {"M 11.25", f.Label22, "Mizunara9 Mincho", 15, false, false},
        {"K 24 bold", f.Label19[0], "KouzanBrushFont", 32, true, false},
        {"K 24 bold", f.Label16[4], "KouzanBrushFont", 32, true, false},
        {"window's K 14.25", f.Label20, "KouzanBrushFont", 19, false, false},
    };
    for (const Case& c : cases) {
        const QFont font = face.widgetOf(c.control)->font();
        SCOPED_TRACE(desktop::controlName(f, c.control) + ", " + c.face);
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.family);
        EXPECT_EQ(font.pixelSize(), c.pixels);
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.italic(), c.italic);
    }
    // What has no font of its own, such as a text box's menu, takes the
    // window's brush face.
    for (const QFont& inherited : {face.window().font(), QApplication::font()}) {
        EXPECT_EQ(QFontInfo(inherited).family().toStdString(), "KouzanBrushFont");
        EXPECT_EQ(inherited.pixelSize(), 19);
    }
}

// The start-up line names a face only when its text is drawn in another.
TEST(Fonts, MissingFacesAreThoseDrawnInAnotherFace) {
    const QString gothic = QStringLiteral("IPAPGothic"), mincho = QStringLiteral("IPAMincho"),
                  brush = QStringLiteral("KouzanBrushFont");
    const QString cutGothic = QStringLiteral("Mizunara9 PGothic"),
                  cutMincho = QStringLiteral("Mizunara9 Mincho");
    struct Case {
        const char* what;
        QStringList installed;
        QStringList missing;
    };
    const Case cases[] = {
        {"everything", {gothic, mincho, brush, cutGothic, cutMincho}, {}},
        {"the cut faces and the brush face", {cutGothic, cutMincho, brush}, {}},
        {"the cut faces alone", {cutGothic, cutMincho, QStringLiteral("DejaVu Sans")}, {brush}},
        {"Debian's faces alone", {gothic, mincho, brush}, {}},
        {"the design's own faces",
         {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("ＭＳ 明朝"), brush},
         {}},
        {"names in other case",
         {QStringLiteral("ipapgothic"), QStringLiteral("IPAMINCHO"), brush},
         {}},
        {"the mincho faces stand in for the brush face, not for the gothic one",
         {mincho, cutMincho},
         {gothic, brush}},
        {"none", {QStringLiteral("DejaVu Sans")}, {gothic, mincho, brush}},
    };
    for (const Case& c : cases) {
        QStringList missing;
        for (const desktop::MissingFace& m : desktop::missingFaces(c.installed)) {
            missing << m.face;
            EXPECT_FALSE(m.package.isEmpty()) << c.what;
        }
        EXPECT_EQ(missing, c.missing) << c.what;
    }
}

TEST(Fonts, EveryFixedCaptionReadsWhole) {
    desktop::Face face;
    for (forms::Control* c : face.form().stackingOrder()) {
        auto* label = dynamic_cast<desktop::CaptionLabel*>(face.widgetOf(*c));
        if (!label) continue;
        const auto* control = dynamic_cast<forms::Label*>(c);
        EXPECT_TRUE(label->readsWhole())
            << desktop::controlName(face.form(), *c) << ": "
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
        if (const auto* label = dynamic_cast<forms::Label*>(c))
            caption = label->caption();
        else if (const auto* button = dynamic_cast<forms::CommandButton*>(c))
            caption = button->caption();
        else
            continue;  // text boxes take what the player types, in any font
        const std::u16string missing = missingIn(face.widgetOf(*c)->font(), caption);
        EXPECT_TRUE(missing.empty())
            << step << ": " << desktop::controlName(face.form(), *c) << " "
            << QString::fromStdU16String(caption).toStdString() << " lacks "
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
                EXPECT_EQ(draw(cut, piece), draw(original, piece))
                    << desktop::controlName(f, *c) << ": " << piece.toStdString();
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 10);
}
