#include "desktop/Fonts.h"

#include <QTextLine>
#include <QTextOption>
#include <cmath>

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

QFont toQFont(const forms::Font& font) {
    QFont f;
    f.setFamilies(familiesFor(font.family));
    f.setPixelSize(static_cast<int>(std::lround(font.points * 4.0 / 3.0)));
    f.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    f.setItalic(font.italic);
    return f;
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
    // Below about two thirds the glyphs stop reading as the face.
    for (int stretch = 98; stretch >= 66; stretch -= 2) {
        QFont narrow = font;
        narrow.setStretch(stretch);
        if (readsWhole(narrow, text, size, align)) return narrow;
    }
    return font;
}

}  // namespace desktop
