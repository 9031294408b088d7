#pragma once
// The window's three font faces, as Qt sees them, and text fitted to a box.
#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <vector>

#include "forms/Font.h"

namespace desktop {

// The face the window asks for, then its stand-ins: the game's own cut and
// the face Debian ships.
QStringList familiesFor(forms::FontFamily family);

// Installed font families, the game's own cut faces among them; listed once.
const QStringList& installedFamilies();

// A face whose text is drawn in another face, and the Debian package that
// holds it.
struct MissingFace {
    QString face;
    QString package;
};
// The faces `installed` (font families) lacks under every one of their names:
// the gothic or mincho face when neither the design's own face, the game's cut
// nor Debian's face is there; the brush face when it is not there itself.
std::vector<MissingFace> missingFaces(const QStringList& installed);

// The first of familiesFor() that is installed, decided once: asking
// fontconfig for a family it lacks sends every look-up through its slow
// substitution. The last one when none is, so fontconfig still finds a face.
QString installedFamily(forms::FontFamily family);

// Points become pixels at 96 dpi, so text and places scale together. One
// QFont per distinct font, made at the first request and shared after it.
// `merging` lets Qt take characters the face lacks from other fonts; the
// captions need none (a test checks every character they can show).
QFont toQFont(const forms::Font& font, bool merging = true);

// Lines of `text` wrapped at `width` in `font`, laid out from the top;
// aligned left or centred.
void layOut(QTextLayout& layout, qreal width, Qt::Alignment align);

// Whether `text` in `font` reads whole inside a box of `size`: on one line
// that is not too wide, or wrapped into lines that the box holds.
bool readsWhole(const QFont& font, const QString& text, QSizeF size, Qt::Alignment align);

// The font in which `text` reads whole inside a box of `size`: `font` itself
// when it fits; else the same face narrowed just enough (the widest stretch
// that fits, searched from where the text's width puts it). A box that holds one line takes the
// text on one line. When no narrowing helps, `font` is returned and the text is cut off as usual.
QFont fitted(const QFont& font, const QString& text, QSizeF size, Qt::Alignment align);

}  // namespace desktop
