// Where the window opens on screens of every size.
#include "desktop/Placement.h"

#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <ostream>

#include "Helpers.h"

namespace {
// Each case adds its screen's left edge to this point's x and keeps its y as it is, so on the
// second screen, whose left edge is at 1920, the design place is 1978, 127.
constexpr QPoint kDesign(58, 127);
// This is the client size that every case keeps wherever the window fits. It matches the fixed 689
// x 708 window.
constexpr QSize kContent(689, 708);
}  // namespace

namespace desktop {
// Google Test calls this to print a Placement when an expectation fails. It shows the frame as
// width x height + x + y, then the client size, then which scroll bars are on.
void PrintTo(const Placement& p, std::ostream* os) {
    *os << p.frame.width() << "x" << p.frame.height() << "+" << p.frame.x() << "+" << p.frame.y()
        << " client " << p.client.width() << "x" << p.client.height()
        << (p.barBeside ? " bar beside" : "") << (p.barBelow ? " bar below" : "");
}
}  // namespace desktop

TEST(Placement, DesignPlaceMovedOnlyAsFarAsTheFrameNeedsElseScrolled) {
    // With the wm margins the frame is 8 pixels wider and 32 taller than the client, so 689 x 708
    // becomes 697 x 740. The value in bar is the scroll bar's thickness in pixels.
    const QMargins none(0, 0, 0, 0), wm(4, 28, 4, 4);
    const int bar = 16;
    struct Case {
        const char* what;
        QRect available;
        QMargins frame;
        desktop::Placement want;
    };
    // Some traces: 127 + 708 = 835, so an 835-high screen leaves the window in place and 834 moves
    // it up one pixel. 768 - 740 puts the frame's top at 28, and 700 - 689 puts its left at 11. At
    // 600 high a vertical bar is needed, and 689 + 16 = 705 still fits in 1024, so x stays 58. In
    // 700 it does not fit, so both bars show and the window fills the screen.
    const Case cases[] = {
        {"large screen: unchanged",
         {0, 0, 1920, 1080},
         wm,
         {{58, 127, 697, 740}, kContent, false, false}},
        {"exactly room below",
         {0, 0, 1024, 835},
         none,
         {{58, 127, 689, 708}, kContent, false, false}},
        {"one pixel short moves up one",
         {0, 0, 1024, 834},
         none,
         {{58, 126, 689, 708}, kContent, false, false}},
        {"1366 x 768: up only",
         {0, 0, 1366, 768},
         wm,
         {{58, 28, 697, 740}, kContent, false, false}},
        {"panel on top: not above it",
         {0, 28, 1366, 740},
         wm,
         {{58, 28, 697, 740}, kContent, false, false}},
        {"narrow screen: left only",
         {0, 0, 700, 1000},
         none,
         {{11, 127, 689, 708}, kContent, false, false}},
        {"640 x 480: fills it and scrolls",
         {0, 0, 640, 480},
         none,
         {{0, 0, 640, 480}, {640, 480}, true, true}},
        {"640 x 480 with a frame",
         {0, 0, 640, 480},
         wm,
         {{0, 0, 640, 480}, {632, 448}, true, true}},
        {"2x on 1280 x 1024", {0, 0, 640, 512}, wm, {{0, 0, 640, 512}, {632, 480}, true, true}},
        {"too low only: wide enough for the bar",
         {0, 0, 1024, 600},
         none,
         {{58, 0, 705, 600}, {705, 600}, true, false}},
        {"too low, and the bar leaves it too narrow",
         {0, 0, 700, 600},
         none,
         {{0, 0, 700, 600}, {700, 600}, true, true}},
        {"second screen to the right",
         {1920, 0, 1366, 768},
         none,
         {{1920 + 58, 60, 689, 708}, kContent, false, false}},
    };
    for (const Case& c : cases) {
        // The design point follows the screen's left edge only, so the second-screen case tests a
        // horizontal offset and not a vertical one.
        const QPoint design = QPoint(c.available.left(), 0) + kDesign;
        EXPECT_EQ(desktop::placeWindow(c.available, design, kContent, c.frame, bar), c.want)
            << c.what;
    }
}

// Run on offscreen screens of several sizes (tests/CMakeLists.txt); each
// size names what the window must do there.
TEST(Screen, WindowOpensAtItsPlaceOrFitsAndScrolls) {
    struct Case {
        QSize screen;
        // A frame of 2 on each side makes 689 x 708 into 693 x 712. That gives y = 800 - 712 = 88
        // and y = 768 - 712 = 56 where the window has to move up.
        QRect frame;  // offscreen windows have a frame of 2 on every side
        bool scrolls;
    };
    const Case cases[] = {
        {{1920, 1080}, {58, 127, 693, 712}, false},
        {{800, 800}, {58, 88, 693, 712}, false},
        {{1366, 768}, {58, 56, 693, 712}, false},
        {{640, 480}, {0, 0, 640, 480}, true},
    };
    // The case is picked by the primary screen's available size, so the same test is run once for
    // each offscreen size. A size with no case fails here instead of passing silently.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const Case* c = std::find_if(std::begin(cases), std::end(cases),
                                 [&](const Case& k) { return k.screen == screen; });
    ASSERT_NE(c, std::end(cases)) << "no case for a screen of " << screen.width() << " x "
                                  << screen.height();

    desktop::Face face;
    face.show();
    // The top-level window of the content is the widget the platform places. The test expects it
    // to be a scroll area.
    QWidget* top = face.window().window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top, kWaitMs));
    EXPECT_EQ(top->frameGeometry(), c->frame);
    auto* area = qobject_cast<QScrollArea*>(top);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible(),
              c->scrolls);
    EXPECT_EQ(face.window().size(), kContent) << "the content keeps its size";
    top->grab().save(shotsDir() +
                     QStringLiteral("/screen-%1x%2.png").arg(screen.width()).arg(screen.height()));
    // The rest runs only where the content scrolls, to show that the scrolled window still reaches
    // the far corner.
    if (!c->scrolls) return;

    // Every control is in reach: scrolled to the far corner, a click on the
    // last tile and one on the set-problem button reach their handlers.
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    // Both bars sit at their maximum, so the bottom-right part of the content, where the last tile
    // is, is in the viewport.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    const auto through = [&](const forms::Control& control) {
        return face.widgetOf(control)->mapTo(top, face.widgetOf(control)->rect().center());
    };
    // The tile's centre is mapped into the top window's coordinates. That is where a real click
    // must land to reach the tile's handler.
    const QPoint tile = through(face.form().Label16[8]);
    ASSERT_TRUE(top->rect().contains(tile));
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, tile);
    EXPECT_EQ(face.form().sentaku, 8);

    // Only the vertical bar goes back to 0; the horizontal one stays at its maximum. The
    // set-problem button near the top right is then in view.
    area->verticalScrollBar()->setValue(0);
    const QPoint set = through(face.form().Command1);
    ASSERT_TRUE(top->rect().contains(set));
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, set);
    EXPECT_EQ(face.form().Text2.text(), u"0") << "problem 1 set";
}
