// The beep: the desktop's event sound where it can play, else the bell.
// Each case runs in a fresh process, so the sound library reads the sound
// set-up of that case's home folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "desktop/DesktopSystem.h"

namespace {

constexpr int kNoisy = 100;

// Beeps three times under a home folder whose sound set-up is `asoundrc`,
// playing `eventId` or, when null, the face's own choice; returns how often
// the fallback bell rang, plus kNoisy when the beeps wrote to stderr.
int fallbackRings(const char* asoundrc, const char* eventId) {
    QTemporaryDir home;
    QFile rc(QDir(home.path()).filePath(QStringLiteral(".asoundrc")));
    if (!rc.open(QIODevice::WriteOnly) || rc.write(asoundrc) < 0) return -1;
    rc.close();
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    const QString errPath = QDir(home.path()).filePath(QStringLiteral("stderr"));
    std::fflush(stderr);
    const int savedErr = dup(2);
    const int errFile = open(errPath.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (errFile < 0 || dup2(errFile, 2) < 0) return -1;
    close(errFile);
    int rings = 0;
    {
        const auto ring = [&rings] { ++rings; };
        desktop::DesktopSystem system =
            eventId ? desktop::DesktopSystem(ring, eventId) : desktop::DesktopSystem(ring);
        for (int k = 0; k < 3; ++k) system.beep();
    }
    std::fflush(stderr);
    dup2(savedErr, 2);
    close(savedErr);
    QFile err(errPath);
    if (!err.open(QIODevice::ReadOnly)) return -1;
    const QByteArray noise = err.readAll();
    // Shown in the failure message of the case.
    std::fputs(noise.constData(), stderr);
    return rings + (noise.isEmpty() ? 0 : kNoisy);
}

// The README's form of a path the sound libraries leave: the folder's name
// as the README writes it, and the parts that differ per machine as
// placeholders.
QString readmeForm(const QString& folder, const QString& relative) {
    static const struct {
        const char* pattern;
        const char* form;
    } kVarying[] = {
        {R"(event-sound-cache\.tdb\..*$)", "event-sound-cache.tdb.<machine-id>.<arch>"},
        {R"((^|/)[0-9a-f]{32}-runtime$)", "\\1<machine-id>-runtime"},
        {R"(^pulse-[A-Za-z0-9]+$)", "pulse-*"},
    };
    QString path = relative;
    for (const auto& v : kVarying)
        path.replace(QRegularExpression(QLatin1String(v.pattern)), QLatin1String(v.form));
    return folder + QLatin1Char('/') + path;
}

// One beep, like a player's first miss, in a fresh home, runtime and
// temporary folder (`runtime` false: no XDG_RUNTIME_DIR at all); returns
// how many files or folders it left there that the README does not name,
// and lists them on stderr.
int unnamedFilesAfterOneBeep(bool runtime) {
    QFile readmeFile(QStringLiteral(MIZUNARA_README));
    if (!readmeFile.open(QIODevice::ReadOnly)) return -1;
    const QString readme = QString::fromUtf8(readmeFile.readAll());
    QTemporaryDir home, run, tmp;
    QFile rc(QDir(home.path()).filePath(QStringLiteral(".asoundrc")));
    if (!rc.open(QIODevice::WriteOnly) || rc.write("pcm.!default { type null }\n") < 0) return -1;
    rc.close();
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("TMPDIR", tmp.path().toLocal8Bit().constData(), 1);
    if (runtime)
        setenv("XDG_RUNTIME_DIR", run.path().toLocal8Bit().constData(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) unsetenv(name);
    // Files are made before the beep returns; the sound still plays on in the
    // library's thread, so the system is left to the process's end.
    (new desktop::DesktopSystem([] {}))->beep();
    const struct {
        const QTemporaryDir& dir;
        const char* readmeName;
    } folders[] = {{home, "~"}, {run, "$XDG_RUNTIME_DIR"}, {tmp, "/tmp"}};
    int unnamed = 0;
    for (const auto& f : folders) {
        QDirIterator it(f.dir.path(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            if (info.filePath() == rc.fileName()) continue;
            const QString form = readmeForm(QLatin1String(f.readmeName),
                                            QDir(f.dir.path()).relativeFilePath(info.filePath()));
            const QString named =
                QLatin1Char('`') + form +
                (info.isDir() && !info.isSymLink() ? QStringLiteral("/") : QStringLiteral("`"));
            if (readme.contains(named)) continue;
            std::fprintf(stderr, "not in the README: %s\n", qPrintable(named));
            ++unnamed;
        }
    }
    return unnamed;
}

}  // namespace

TEST(Beep, LeavesOnlyTheFilesTheReadmeNames) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (bool runtime : {true, false}) {
        EXPECT_EXIT(std::_Exit(unnamedFilesAfterOneBeep(runtime)), ::testing::ExitedWithCode(0), "")
            << (runtime ? "with" : "without") << " a runtime folder";
    }
}

TEST(Beep, SoundLibraryOrFallbackBellAndNothingOnStderr) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A device that takes every sound and plays nothing.
    const char* nullDevice = "pcm.!default { type null }\n";
    // A machine without a sound card: the library cannot open the device.
    const char* noCard = "pcm.!default { type hw card \"nosuchcard\" }\n";
    struct Case {
        const char* what;
        const char* asoundrc;
        const char* eventId;
        int rings;
    };
    const Case cases[] = {
        {"the face's own event sound plays", nullDevice, nullptr, 0},
        {"the theme's window bell plays", nullDevice, "bell-window-system", 0},
        {"an event the theme lacks rings the bell", nullDevice, "no-such-event-id", 3},
        {"no sound card rings the bell", noCard, nullptr, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(std::_Exit(fallbackRings(c.asoundrc, c.eventId)),
                    ::testing::ExitedWithCode(c.rings), "")
            << c.what;
    }
}
