#include "desktop/Placement.h"

#include <QEvent>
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

namespace {

// A window manager frames the window only once it is shown, so the frame's
// margins are known late: place the window again when they change.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& window, QPoint design, QSize content, QMargins used)
        : QObject(&window), window_(window), design_(design), content_(content), used_(used) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Expose &&
            type != QEvent::Show)
            return false;
        const QWindow* handle = window_.windowHandle();
        if (!handle || handle->frameMargins() == used_) return false;
        used_ = handle->frameMargins();
        const Placement p = placeIn(*window_.screen(), design_, content_, used_,
                                    window_.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        // A window that scrolls shrinks to the room the frame leaves; one
        // that fits only moves.
        if (auto* area = qobject_cast<QScrollArea*>(&window_)) area->setFixedSize(p.client);
        window_.move(p.frame.topLeft());
        return false;
    }

private:
    QWidget& window_;
    QPoint design_;
    QSize content_;
    QMargins used_;
};

}  // namespace

Placement placeIn(const QScreen& screen, QPoint design, QSize content, const QMargins& frame,
                  int scrollBar) {
    return placeWindow(screen.availableGeometry(), screen.geometry().topLeft() + design, content,
                       frame, scrollBar);
}

std::unique_ptr<QScrollArea> showPlaced(QWidget& content, QPoint design) {
    content.winId();  // the platform window, which knows the frame's margins
    const QMargins frame = content.windowHandle()->frameMargins();
    const Placement p = placeIn(*content.screen(), design, content.size(), frame,
                                content.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (!p.scrolls) {
        content.move(p.frame.topLeft());
        new FrameWatch(content, design, content.size(), frame);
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
    area->winId();
    new FrameWatch(*area, design, content.size(), area->windowHandle()->frameMargins());
    area->show();
    return area;
}

}  // namespace desktop
