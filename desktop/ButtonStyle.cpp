#include "desktop/ButtonStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace desktop {

ButtonStyle::ButtonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    if (element == PE_PanelButtonCommand) {
        // Fusion's shape and outline, with a flat face instead of its
        // gradient; a pressed button darkens.
        const bool down = option->state & (State_Sunken | State_On);
        const bool keyboardFocus =
            (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
        const QColor face = option->palette.color(QPalette::Button);
        const QColor outline = keyboardFocus
                                   ? option->palette.color(QPalette::Highlight).darker(125)
                                   : option->palette.color(QPalette::Window).darker(140);
        const QRectF r = QRectF(option->rect.adjusted(0, 1, -1, 0)).translated(0.5, -0.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::NoPen);
        painter->setBrush(down ? face.darker(120) : face);
        painter->drawRoundedRect(r, 2.0, 2.0);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(outline);
        painter->drawRoundedRect(r, 2.0, 2.0);
        if (keyboardFocus) {
            // A dotted frame in the caption's colour reads on any face colour,
            // the olive included, where the outline's blue would not.
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
            painter->drawRect(option->rect.adjusted(3, 3, -4, -4));
        }
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace desktop
