#pragma once
// Buttons painted flat in their back colour, so the set-problem button shows
// its olive exactly; everything else is drawn by the Fusion style.
#include <QProxyStyle>

namespace desktop {

class ButtonStyle : public QProxyStyle {
public:
    ButtonStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

}  // namespace desktop
