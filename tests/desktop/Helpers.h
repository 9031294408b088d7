#pragma once
// Shared by the desktop tests: a shown window and clicks where a player
// would click.
#include <gtest/gtest.h>

#include <QDir>
#include <QPoint>
#include <QTest>
#include <QWindow>

#include "desktop/Face.h"
#include "desktop/Pixels.h"

// How long a test waits for what it awaits: long enough for a loaded
// machine; a test that passes never waits that long.
constexpr int kWaitMs = 30000;

// A face whose window is on screen and has the focus, as after start-up.
struct ShownFace : ::testing::Test {
    desktop::Face face;
    Form1& form = face.form();

    void SetUp() override {
        face.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&face.window(), kWaitMs));
    }

    QWindow* handle() { return face.window().window()->windowHandle(); }

    static QPoint centreOf(const forms::Control& c) { return desktop::toPixels(c.rect()).center(); }

    // Through the window, so only what lies on top at that point is hit.
    void clickAt(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(handle(), b, {}, p);
    }
};

// Where the tests leave pictures for a person to look at.
inline QString shotsDir() {
    const QByteArray dir = qgetenv("MIZUNARA_SHOTS");
    const QString path = dir.isEmpty() ? QDir::currentPath() + QStringLiteral("/shots")
                                       : QString::fromLocal8Bit(dir);
    QDir().mkpath(path);
    return path;
}
