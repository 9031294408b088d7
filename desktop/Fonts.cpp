#include "desktop/Fonts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace desktop {

QStringList familiesFor(forms::FontFamily family) {
    switch (family) {
        // The game's own cut of each IPA face first: the same glyphs, but
        // only those it shows, so few font pages are mapped.
        case forms::FontFamily::Gothic:
            return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("Mizunara9 PGothic"),
                    QStringLiteral("IPAPGothic")};
        case forms::FontFamily::Mincho:
            return {QStringLiteral("ＭＳ 明朝"), QStringLiteral("Mizunara9 Mincho"),
                    QStringLiteral("IPAMincho")};
        case forms::FontFamily::Kaisho:
            // The brush face has no bold; Qt's synthetic bold stands in.
            return {QStringLiteral("KouzanBrushFont"), QStringLiteral("Mizunara9 Mincho"),
                    QStringLiteral("IPAMincho")};
    }
    return {};
}

namespace {

// The cut faces: installed beside the program, else where the build made them.
void addOwnFonts() {
    const QString dirs[] = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/mizunara9/fonts"),
        QStringLiteral(MIZUNARA_INSTALLED_FONTS), QStringLiteral(MIZUNARA_BUILD_FONTS)};
    for (const QString& dir : dirs) {
        const QString gothic = dir + QStringLiteral("/mizunara9-pgothic.ttf");
        if (!QFileInfo::exists(gothic)) continue;
        QFontDatabase::addApplicationFont(gothic);
        QFontDatabase::addApplicationFont(dir + QStringLiteral("/mizunara9-mincho.ttf"));
        return;
    }
}

}  // namespace

const QStringList& installedFamilies() {
    static const QStringList installed = [] {
        addOwnFonts();
        return QFontDatabase::families();
    }();
    return installed;
}

std::vector<MissingFace> missingFaces(const QStringList& installed) {
    const MissingFace debian[] = {
        {QStringLiteral("IPAPGothic"), QStringLiteral("fonts-ipafont-gothic")},
        {QStringLiteral("IPAMincho"), QStringLiteral("fonts-ipafont-mincho")},
        {QStringLiteral("KouzanBrushFont"), QStringLiteral("fonts-kouzan-mouhitsu")},
    };
    const forms::FontFamily families[] = {forms::FontFamily::Gothic, forms::FontFamily::Mincho,
                                          forms::FontFamily::Kaisho};
    std::vector<MissingFace> missing;
    for (std::size_t k = 0; k < std::size(families); ++k) {
        // Up to Debian's face the list names the same face; after it come
        // other faces standing in.
        const QStringList candidates = familiesFor(families[k]);
        const QStringList same = candidates.mid(0, candidates.indexOf(debian[k].face) + 1);
        const bool there = std::any_of(same.begin(), same.end(), [&](const QString& name) {
            return installed.contains(name, Qt::CaseInsensitive);
        });
        if (!there) missing.push_back(debian[k]);
    }
    return missing;
}

QString installedFamily(forms::FontFamily family) {
    static std::array<QString, 3> chosen;
    QString& name = chosen.at(static_cast<std::size_t>(family));
    if (name.isEmpty()) {
        // QFontDatabase::hasFamily() would first ask fontconfig for an alias
        // of each name; the list of installed families needs no such look-up.
        const QStringList& installed = installedFamilies();
        const QStringList candidates = familiesFor(family);
        name = candidates.back();
        for (const QString& c : candidates) {
            if (installed.contains(c, Qt::CaseInsensitive)) {
                name = c;
                break;
            }
        }
    }
    return name;
}

QFont toQFont(const forms::Font& font, bool merging) {
    const int pixels = static_cast<int>(std::lround(font.points * 4.0 / 3.0));
    using Key = std::tuple<forms::FontFamily, int, bool, bool, bool>;
    static std::map<Key, QFont> made;
    const Key key{font.family, pixels, font.bold, font.italic, merging};
    auto it = made.find(key);
    if (it == made.end()) {
        QFont f(installedFamily(font.family));
        f.setPixelSize(pixels);
        f.setWeight(font.bold ? QFont::Bold : QFont::Normal);
        f.setItalic(font.italic);
        if (!merging) f.setStyleStrategy(QFont::NoFontMerging);
        it = made.emplace(key, f).first;
    }
    return it->second;
}

void layOut(QTextLayout& layout, qreal width, Qt::Alignment align) {
    QTextOption option(align);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

bool readsWhole(const QFont& font, const QString& text, QSizeF size, Qt::Alignment align) {
    QTextLayout layout(text, font);
    layOut(layout, size.width(), align);
    if (layout.lineCount() == 1) return layout.lineAt(0).naturalTextWidth() <= size.width();
    return layout.boundingRect().height() <= size.height();
}

QFont fitted(const QFont& font, const QString& text, QSizeF size, Qt::Alignment align) {
    if (text.isEmpty() || readsWhole(font, text, size, align)) return font;
    // Stretches 98, 96 ... 66: below about two thirds the glyphs stop reading
    // as the face. A narrower stretch never reads worse. Each stretch tried
    // costs a font engine, so start where the text's width says it fits.
    constexpr int kWidest = 98, kNarrowest = 66, kStep = 2;
    const auto narrowed = [&](int stretch) {
        QFont narrow = font;
        narrow.setStretch(stretch);
        return narrow;
    };
    const auto fits = [&](int stretch) { return readsWhole(narrowed(stretch), text, size, align); };
    int guess = kWidest;
    const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
    if (natural > size.width() && natural > 0) {
        const int ratio = static_cast<int>(std::floor(100.0 * size.width() / natural));
        guess = std::clamp(ratio - ratio % kStep, kNarrowest, kWidest);
    }
    // The widest stretch that fits, walking from the guess.
    if (fits(guess)) {
        while (guess + kStep <= kWidest && fits(guess + kStep)) guess += kStep;
        return narrowed(guess);
    }
    for (int stretch = guess - kStep; stretch >= kNarrowest; stretch -= kStep) {
        if (fits(stretch)) return narrowed(stretch);
    }
    return font;
}

}  // namespace desktop
