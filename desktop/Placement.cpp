#include "desktop/Placement.h"

#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace desktop {

Placement placeWindow(const QRect& available, QPoint design, QSize content, const QMargins& frame,
                      int scrollBar) {
    const int roomW = available.width() - frame.left() - frame.right();
    const int roomH = available.height() - frame.top() - frame.bottom();
    bool barBelow = content.width() > roomW;
    bool barBeside = content.height() > roomH;
    // One scroll bar can take the room that the other direction needed.
    if (barBeside && !barBelow) barBelow = content.width() + scrollBar > roomW;
    if (barBelow && !barBeside) barBeside = content.height() + scrollBar > roomH;
    const QSize client(std::min(roomW, content.width() + (barBeside ? scrollBar : 0)),
                       std::min(roomH, content.height() + (barBelow ? scrollBar : 0)));
    const QSize outer = client.grownBy(frame);
    const int x =
        std::max(available.left(), std::min(design.x(), available.right() + 1 - outer.width()));
    const int y =
        std::max(available.top(), std::min(design.y(), available.bottom() + 1 - outer.height()));
    return {QRect(QPoint(x, y), outer), client, barBelow || barBeside};
}

std::unique_ptr<QScrollArea> showPlaced(QWidget& content, QPoint design) {
    content.winId();  // the platform window, which knows the frame's margins
    const QScreen* screen = content.screen();
    const int bar = content.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const Placement p =
        placeWindow(screen->availableGeometry(), screen->geometry().topLeft() + design,
                    content.size(), content.windowHandle()->frameMargins(), bar);
    if (!p.scrolls) {
        content.move(p.frame.topLeft());
        content.show();
        return nullptr;
    }
    auto area = std::make_unique<QScrollArea>();
    area->setWindowTitle(content.windowTitle());
    area->setWindowIcon(content.windowIcon());
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    content.setAutoFillBackground(true);
    area->setWidget(&content);
    area->setFixedSize(p.client);
    area->move(p.frame.topLeft());
    area->show();
    return area;
}

}  // namespace desktop
