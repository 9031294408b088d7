// The window as a player first sees it, saved for a person to look at and
// checked where a pixel can tell.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QSet>

#include "Helpers.h"
#include "desktop/ControlNames.h"

namespace {

bool isDark(QRgb p) { return qGray(p) < 96; }

// Dark pixels inside a rectangle of the image.
int darkPixels(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += isDark(image.pixel(x, y));
    return n;
}

}  // namespace

using Window = ShownFace;

TEST_F(Window, AsFirstSeen) {
    const QImage image = face.window().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QDir().mkpath(shotsDir());
    ASSERT_TRUE(image.save(shotsDir() + QStringLiteral("/first-seen.png")));
    ASSERT_EQ(image.size(), QSize(689, 708));

    // 81 white cells, each with a dark frame line between it and the next.
    for (int i = 0; i < 81; ++i) {
        const QRect cell = desktop::toPixels(form.Label19[i].rect());
        EXPECT_EQ(image.pixel(cell.center()), qRgb(255, 255, 255)) << "cell " << i;
    }
    const auto pixels = [](const forms::Control& c) { return desktop::toPixels(c.rect()); };
    const QPoint between(pixels(form.Label19[1]).left(), pixels(form.Label19[0]).center().y());
    EXPECT_TRUE(isDark(image.pixel(between))) << "line between cells 0 and 1";

    // "第　　　　問" and "お手つき回数　　　　回" keep their last character on
    // the line, in the part of the label that no box or button covers.
    const QRect label1 = pixels(form.Label1), label4 = pixels(form.Label4);
    const QRect afterText1(QPoint(pixels(form.Text1).right() + 1, label1.top()),
                           QPoint(pixels(form.Command5).left() - 1, label1.bottom()));
    const QRect afterText2(QPoint(pixels(form.Text2).right() + 1, label4.top()),
                           label4.bottomRight());
    EXPECT_GT(darkPixels(image, afterText1), 20) << "問 of Label1";
    EXPECT_GT(darkPixels(image, afterText2), 20) << "回 of Label4";

    // The window's own fore colour (128, 0, 0) stays out of the controls:
    // the darkest pixel of "ことわざ" is grey, not red.
    const QRect heading = desktop::toPixels(form.Label2.rect());
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = heading.top(); y <= heading.bottom(); ++y)
        for (int x = heading.left(); x <= heading.right(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(darkest)) darkest = image.pixel(x, y);
    EXPECT_LT(qGray(darkest), 96);
    EXPECT_LT(qRed(darkest) - qBlue(darkest), 24);

    // Design back colours of the title and the selection box.
    EXPECT_EQ(image.pixel(desktop::toPixels(form.Label9.rect()).topLeft() + QPoint(2, 2)),
              qRgb(192, 255, 255));
    EXPECT_EQ(image.pixel(desktop::toPixels(form.Label17.rect()).center()), qRgb(255, 255, 192));
}

TEST(Application, NameVersionAndIconFromTheVersionInformation) {
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("mizunara9"));
    EXPECT_EQ(QApplication::applicationVersion(), QStringLiteral("1.00"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("mizunara9"));
}

TEST_F(Window, IconOfThreeImages) {
    struct Image {
        QSize size;
        QIcon::Mode mode;
        int fewestColours, mostColours;
    };
    const Image images[] = {
        {QSize(32, 32), QIcon::Normal, 3, 16},
        {QSize(16, 16), QIcon::Normal, 3, 16},
        {QSize(32, 32), QIcon::Disabled, 2, 2},
    };
    const QIcon icon = face.window().windowIcon();
    for (const Image& want : images) {
        SCOPED_TRACE(want.size.width());
        SCOPED_TRACE(want.mode == QIcon::Normal ? "normal" : "disabled");
        ASSERT_TRUE(icon.availableSizes(want.mode).contains(want.size));
        const QImage image = icon.pixmap(want.size, 1.0, want.mode).toImage();
        ASSERT_EQ(image.size(), want.size);
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
        EXPECT_GE(colours.size(), want.fewestColours);
        EXPECT_LE(colours.size(), want.mostColours);
    }
}

// Every button's face is its back colour itself, Command1's olive
// included; only the caption's ink, darker, lies on it. A press and the
// keyboard focus each show on the face.
TEST_F(Window, ButtonFacesFlatInTheirBackColourWithPressAndFocusShown) {
    const auto shot = [&](const forms::CommandButton& b, const QString& name) {
        const QImage image = face.window().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage part = image.copy(desktop::toPixels(b.rect()));
        part.save(shotsDir() + QStringLiteral("/%1.png").arg(name));
        return part;
    };
    // Inside the outline and the focus frame.
    const auto inner = [](const QImage& image) { return image.rect().adjusted(4, 4, -4, -4); };
    const auto count = [](const QImage& image, const QRect& r, auto pred) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += pred(image.pixel(x, y));
        return n;
    };

    const forms::CommandButton* buttons[] = {
        &form.Command1, &form.Command2, &form.Command3, &form.Command4, &form.Command5,
        &form.Command6, &form.Command7, &form.Command8, &form.Command9, &form.Command10};
    for (const forms::CommandButton* b : buttons) {
        const QColor back = face.widgetOf(*b)->palette().color(QPalette::Button);
        const QImage up = shot(*b, QStringLiteral("button-up"));
        const QRect r = inner(up);
        const int flat = count(up, r, [&](QRgb p) { return p == back.rgb(); });
        const int inkOrFlat =
            count(up, r, [&](QRgb p) { return p == back.rgb() || qGray(p) < qGray(back.rgb()); });
        EXPECT_GT(flat * 2, r.width() * r.height()) << desktop::controlName(form, *b);
        EXPECT_EQ(inkOrFlat, r.width() * r.height()) << desktop::controlName(form, *b);
    }

    const QRect r = desktop::toPixels(form.Command1.rect());
    const QImage up = shot(form.Command1, QStringLiteral("command1-up"));
    for (const QPoint p : {QPoint(r.width() / 2, 6), QPoint(r.width() / 2, r.height() - 7),
                           QPoint(6, r.height() / 2), QPoint(r.width() - 7, r.height() / 2)})
        EXPECT_EQ(up.pixel(p), qRgb(128, 128, 0)) << p.x() << "," << p.y();

    auto* button = static_cast<QPushButton*>(face.widgetOf(form.Command1));
    button->setDown(true);
    const QImage down = shot(form.Command1, QStringLiteral("command1-down"));
    button->setDown(false);
    const QRgb pressed = down.pixel(6, r.height() / 2);
    EXPECT_LT(qGray(pressed), qGray(qRgb(128, 128, 0)) - 10);
    const QRect in = inner(down);
    EXPECT_GT(count(down, in, [&](QRgb p) { return p == pressed; }) * 2, in.width() * in.height());

    // The focus frame: dark dots one step inside the outline.
    const auto frameDots = [&](const QImage& image) {
        const QRect f = image.rect().adjusted(3, 3, -4, -4);
        return count(image, QRect(f.left(), f.top(), f.width(), 1),
                     [](QRgb p) { return qGray(p) < 40; });
    };
    EXPECT_EQ(frameDots(up), 0);
    QTest::keyClick(&face.window(), Qt::Key_Tab);
    QTest::keyClick(&face.window(), Qt::Key_Backtab);
    ASSERT_TRUE(button->hasFocus());
    EXPECT_GT(frameDots(shot(form.Command1, QStringLiteral("command1-focused"))), r.width() / 4);
}
