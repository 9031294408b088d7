// Playing in the rendered window: clicks where a player clicks, and what
// the player then sees.
#include <QImage>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "Helpers.h"
#include "board/Colors.h"
#include "desktop/ControlNames.h"

namespace {

// Helpers that take shots of the rendered window and read pixels from them, so each test checks
// what a player sees and not only the form's state.
struct PlayWindow : ShownFace {
    // The shot is converted to RGB32 so that pixel() can be compared directly with qRgb values.
    QImage shot() { return face.window().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRgb cellColour(const QImage& image, int i) {
        // A corner inside the frame, away from the glyph.
        return image.pixel(desktop::toPixels(form.Label19[i].rect()).topLeft() + QPoint(4, 4));
    }
    // Counts the pixels in r, edges included, whose gray value is below 96. A count above a
    // threshold is how the tests tell that a glyph was drawn.
    int darkIn(const QImage& image, const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += qGray(image.pixel(x, y)) < 96;
        return n;
    }
    QRect inner(const forms::Control& c) {
        // Trimming 6 pixels from each side leaves the 29 x 29 middle of a 41-pixel cell, so
        // borders and frames do not count as dark.
        return desktop::toPixels(c.rect()).adjusted(6, 6, -6, -6);
    }
    void setProblemByClick() { clickAt(centreOf(form.Command1)); }
    void placeByClicks(int cell) {
        // The table at ko[1] gives the right tile for each cell, numbered from 1. Subtracting 1
        // gives the Label16 index, so the click always picks the right tile.
        clickAt(centreOf(form.Label16[(*form.ko[1])[cell] - 1]));
        clickAt(centreOf(form.Label19[cell]));
    }
};

TEST_F(PlayWindow, TileThenCellPlacesTheCharacter) {
    setProblemByClick();
    ASSERT_EQ(form.Label2.caption(), u"ことわざ 第 1問");
    QImage before = shot();
    before.save(shotsDir() + QStringLiteral("/problem-1-set.png"));
    // Before anything is placed, cell 8 is grey and empty. The later checks then show that the
    // click, not the setup, turned it white and drew the glyph.
    ASSERT_EQ(cellColour(before, 8), qRgb(192, 192, 192));
    EXPECT_EQ(darkIn(before, inner(form.Label19[8])), 0);

    clickAt(centreOf(form.Label16[3]));  // サ
    EXPECT_EQ(form.Label17.caption(), u"サ");
    clickAt(centreOf(form.Label19[8]));
    const QImage after = shot();
    EXPECT_EQ(cellColour(after, 8), qRgb(255, 255, 255));
    EXPECT_GT(darkIn(after, inner(form.Label19[8])), 30) << "the glyph shows";
    EXPECT_GT(darkIn(after, inner(form.Label17)), 30) << "the pick stays in the box";
    EXPECT_EQ(form.otetsuki, 0);
}

TEST_F(PlayWindow, WholeGameWonThroughTheWindow) {
    setProblemByClick();
    // Only grey cells still need a character. The 81 cells are done as 40 and then 41 so that a
    // shot can be saved halfway through.
    for (int i = 0; i < 40; ++i) {
        if (form.Label19[i].backColor() == board::kGrey) placeByClicks(i);
    }
    // A game in progress, for the README.
    shot().save(shotsDir() + QStringLiteral("/game-in-progress.png"));
    for (int i = 40; i < 81; ++i) {
        if (form.Label19[i].backColor() == board::kGrey) placeByClicks(i);
    }
    EXPECT_EQ(form.otetsuki, 0);
    EXPECT_EQ(form.Label3.caption().substr(0, 8), u"正解です。時間は");
    // A win stops the timer.
    EXPECT_FALSE(face.timer().isActive());
    const QImage won = shot();
    won.save(shotsDir() + QStringLiteral("/won.png"));
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(cellColour(won, i), qRgb(255, 255, 255))
            << desktop::controlName(form, form.Label19[i]);
    EXPECT_GT(darkIn(won, inner(form.Label3)), 50) << "the win message shows";
}

TEST_F(PlayWindow, RevealShowsTheAnswerLayerInEveryCell) {
    setProblemByClick();
    // One cell is placed before the reveal, so a cell that was already filled must also show its
    // answer layer.
    placeByClicks(8);
    clickAt(centreOf(form.Command2));
    const QImage answer = shot();
    answer.save(shotsDir() + QStringLiteral("/answer-shown.png"));
    for (int i = 0; i < 81; ++i) {
        SCOPED_TRACE(desktop::controlName(form, form.Label18[i]));
        // The reveal hides every play-layer label, so the answer label is the control found at
        // each cell's centre.
        ASSERT_FALSE(form.Label19[i].visible());
        EXPECT_EQ(face.controlAt(centreOf(form.Label18[i])), &form.Label18[i]);
        EXPECT_EQ(cellColour(answer, i), qRgb(255, 255, 255));
        EXPECT_GT(darkIn(answer, inner(form.Label18[i])), 30) << "the answer's glyph";
    }
}

TEST_F(PlayWindow, ExplanationPanelCoversHowToPlay) {
    setProblemByClick();
    const QPoint inside = centreOf(form.Label11);
    QWidget* help = face.widgetOf(form.Label11);
    QWidget* explanation = face.widgetOf(form.Label21);
    EXPECT_EQ(face.window().childAt(inside), help);
    const QImage helpShown = shot();

    // The explanation panel opens on top while the how-to-play panel stays visible beneath it. The
    // Command8 button is hidden meanwhile, and a second click brings back the first shot's pixels
    // exactly.
    clickAt(centreOf(form.Command10));
    ASSERT_TRUE(form.Label21.visible());
    EXPECT_TRUE(form.Label11.visible());
    EXPECT_EQ(face.window().childAt(inside), explanation);
    const QImage explanationShown = shot();
    explanationShown.save(shotsDir() + QStringLiteral("/explanation.png"));
    EXPECT_NE(helpShown.copy(inner(form.Label11)), explanationShown.copy(inner(form.Label11)));
    EXPECT_FALSE(face.widgetOf(form.Command8)->isVisibleTo(&face.window()));

    clickAt(centreOf(form.Command10));
    EXPECT_EQ(face.window().childAt(inside), help);
    EXPECT_EQ(shot().copy(inner(form.Label11)), helpShown.copy(inner(form.Label11)));
}

}  // namespace

namespace {

// The random button draws from a source that starts the same in every run.
TEST(RandomButton, SameSequenceFromTwoFreshWindows) {
    auto draw = [] {
        // Each call builds a fresh Face, so both sequences start from a new random source. Equal
        // results mean the sequence does not depend on the run.
        desktop::Face face;
        std::vector<std::u16string> shown;
        for (int k = 0; k < 50; ++k) {
            face.form().Command7_Click();
            shown.push_back(face.form().Text1.text());
        }
        return shown;
    };
    const auto first = draw();
    EXPECT_EQ(first, draw());
    std::set<std::u16string> distinct(first.begin(), first.end());
    // More than 30 different numbers among the 50 draws rule out a constant or short repeating
    // sequence.
    EXPECT_GT(distinct.size(), 30u);
    for (const auto& s : first) {
        // The text is made only of ASCII digits, so narrowing each char16_t to char keeps the
        // number whole for stoi.
        const int n = std::stoi(std::string(s.begin(), s.end()));
        EXPECT_TRUE(n >= 1 && n <= 100) << n;
    }
}

}  // namespace
