// The window as a Wayland client of a headless weston (scripts/with-weston;
// tests/CMakeLists.txt names the output's size through WAYLAND_ROW). There
// a client can neither place itself nor learn where the compositor's panel
// is: where the window fits the output it keeps its size, and where it does
// not, the compositor is asked to size it (maximised) and the content
// scrolls to its last pixel. Controls are pressed through the window, no
// warning is printed, and closing the window ends the application.
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>

#include "Helpers.h"

namespace {

QStringList warnings;
QtMessageHandler previous = nullptr;

void record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings << message;
    if (previous) previous(type, context, message);
}

struct Row {
    const char* name;
    bool fits;
};
const Row kRows[] = {{"1920x1080", true}, {"1024x600", false}};

}  // namespace

TEST(Wayland, FitsOrIsSizedByTheCompositorAndScrollsEveryControlPressedQuietClose) {
    ASSERT_TRUE(QGuiApplication::platformName().startsWith(QStringLiteral("wayland")));
    const QByteArray name = qgetenv("WAYLAND_ROW");
    const Row* row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [&](const Row& r) { return name == r.name; });
    ASSERT_NE(row, std::end(kRows)) << "no row named '" << name.constData() << "'";
    previous = qInstallMessageHandler(record);

    desktop::Face face;
    face.show();
    QWidget& top = *face.window().window();
    auto* area = qobject_cast<QScrollArea*>(&top);
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, kWaitMs));
    const QSize content = face.window().size();
    const QRect output = QGuiApplication::primaryScreen()->geometry();

    if (row->fits) {
        EXPECT_FALSE(top.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(top.size(), content) << "the client area is not the content's";
        EXPECT_FALSE(area->verticalScrollBar()->isVisible() ||
                     area->horizontalScrollBar()->isVisible());
    } else {
        // The compositor's answer: the room the output has beside its panel.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return (top.windowState() & Qt::WindowMaximized) && top.height() < content.height();
            },
            kWaitMs))
            << "not sized by the compositor: " << top.width() << " x " << top.height();
        EXPECT_LE(top.frameGeometry().height(), output.height());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return area->verticalScrollBar()->isVisible(); }, kWaitMs))
            << "no bar beside a content taller than the window";
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        const QPoint last =
            face.window().mapTo(area->viewport(), face.window().rect().bottomRight());
        EXPECT_TRUE(area->viewport()->rect().contains(last)) << "the last pixel is out of reach";
    }
    top.grab().save(shotsDir() + QStringLiteral("/wayland-%1.png").arg(QLatin1String(row->name)));

    // Scrolled into view as a player would, then clicked through the window.
    Form1& form = face.form();
    const auto press = [&](const forms::Control& control) {
        QWidget& widget = *face.widgetOf(control);
        area->ensureWidgetVisible(&widget);
        const QPoint p = widget.mapTo(&top, widget.rect().center());
        ASSERT_TRUE(top.rect().contains(p));
        QTest::mouseClick(top.windowHandle(), Qt::LeftButton, {}, p);
    };
    ASSERT_NO_FATAL_FAILURE(press(form.Command1));
    EXPECT_EQ(form.Text2.text(), u"0") << "problem 1 was not set";
    ASSERT_NO_FATAL_FAILURE(press(form.Label16[8]));
    EXPECT_EQ(form.sentaku, 8);
    EXPECT_EQ(form.Label17.caption(), form.Label16[8].caption());

    // The application ends when its last window closes.
    EXPECT_TRUE(top.close());
    const QWidgetList tops = QApplication::topLevelWidgets();
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed() &&
                std::none_of(tops.begin(), tops.end(), [](QWidget* w) { return w->isVisible(); }))
        << "closing the window would not end the application";
    QTest::qWait(0);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QStringLiteral("\n")).toStdString();
}
