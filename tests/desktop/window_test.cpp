#include <QDir>
#include <QImage>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "desktop/Face.h"

namespace {

QString shotsDir() {
    const QByteArray dir = qgetenv("MIZUNARA_SHOTS");
    return dir.isEmpty() ? QDir::currentPath() + QStringLiteral("/shots") : QString::fromLocal8Bit(dir);
}

QImage shoot(desktop::Face& face, const QString& name) {
    QImage image = face.window().grab().toImage();
    QDir().mkpath(shotsDir());
    image.save(shotsDir() + QLatin1Char('/') + name);
    return image;
}

}  // namespace

TEST(Window, FirstSeen) {
    desktop::Face face;
    face.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&face.window()));
    const QImage image = shoot(face, QStringLiteral("first-seen.png"));
    EXPECT_EQ(image.size(), QSize(689, 708));
}
