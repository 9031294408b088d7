#include "desktop/Fonts.h"

#include <QFontDatabase>
#include <QTextLine>
#include <QTextOption>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace desktop {

QStringList familiesFor(forms::FontFamily family) {
    switch (family) {
        case forms::FontFamily::Gothic:
            return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")};
        case forms::FontFamily::Mincho:
            return {QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho")};
        case forms::FontFamily::Kaisho:
            // The brush face has no bold; Qt's synthetic bold stands in.
            return {QStringLiteral("KouzanBrushFont"), QStringLiteral("IPAMincho")};
    }
    return {};
}

QString installedFamily(forms::FontFamily family) {
    static std::array<QString, 3> chosen;
    QString& name = chosen.at(static_cast<std::size_t>(family));
    if (name.isEmpty()) {
        const QStringList candidates = familiesFor(family);
        name = candidates.back();
        for (const QString& c : candidates) {
            if (QFontDatabase::hasFamily(c)) {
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
    // as the face. A narrower stretch never reads worse, so halve the steps.
    constexpr int kWidest = 98, kStep = 2, kSteps = 17;
    const auto narrowed = [&](int k) {
        QFont narrow = font;
        narrow.setStretch(kWidest - kStep * k);
        return narrow;
    };
    if (!readsWhole(narrowed(kSteps - 1), text, size, align)) return font;
    int lo = -1, hi = kSteps - 1;  // step lo does not fit (or is unknown), hi does
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (readsWhole(narrowed(mid), text, size, align))
            hi = mid;
        else
            lo = mid;
    }
    return narrowed(hi);
}

}  // namespace desktop
