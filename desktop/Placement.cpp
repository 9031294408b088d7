#include "desktop/Placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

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
    return {QRect(QPoint(x, y), outer), client, barBeside, barBelow};
}

Placement placeIn(const QScreen& screen, QPoint design, QSize content, const QMargins& frame,
                  int scrollBar) {
    return placeWindow(screen.availableGeometry(), screen.geometry().topLeft() + design, content,
                       frame, scrollBar);
}

namespace {

// A window manager that frames windows but will not tell how before the
// map: a title bar and borders at least as large as common themes draw.
constexpr QMargins kEstimatedFrame(6, 32, 6, 6);
// How long the first frame waits for the manager's answer; it comes within
// a millisecond from a manager that is not stalled.
constexpr int kAnswerMs = 500;

// The manager's extents are in device pixels; placement is in the
// application's own, rounded so the frame never comes out smaller.
QMargins toLogical(const QMargins& device, qreal ratio) {
    const auto up = [ratio](int v) { return static_cast<int>(std::ceil(v / ratio - 1e-9)); };
    return {up(device.left()), up(device.top()), up(device.right()), up(device.bottom())};
}

}  // namespace

PlacedWindow::PlacedWindow(QWidget& content, QPoint design) : content_(content), design_(design) {
    content_.installEventFilter(this);
}

PlacedWindow::~PlacedWindow() {
    // The content belongs to the caller, not to the scroll area.
    if (area_) area_->takeWidget();
}

QWidget& PlacedWindow::top() const { return area_ ? *area_ : content_; }

void PlacedWindow::show() {
    QCoreApplication::instance()->installNativeEventFilter(this);
    place(firstMargins());
    shown_ = true;
    top().show();
    // A panel that comes or goes changes the room; a window the player has
    // moved to another screen stays where it was put.
    QScreen* screen = top().screen();
    connect(screen, &QScreen::availableGeometryChanged, this, [this, screen] {
        if (top().screen() != screen) return;
        areaChanged_ = true;
        placeLater();
    });
}

QMargins PlacedWindow::firstMargins() {
    // The platform window, which the window manager is asked about.
    const auto window = static_cast<std::uint32_t>(content_.winId());
    x11_ = X11Frame::ofApplication(window);
    if (!x11_) return content_.windowHandle()->frameMargins();
    switch (x11_->manager()) {
        case X11Frame::Manager::None: return {};
        case X11Frame::Manager::Answers: {
            x11_->requestExtents(window);
            QEventLoop loop;
            QTimer::singleShot(kAnswerMs, &loop, &QEventLoop::quit);
            awaiting_ = &loop;
            loop.exec(QEventLoop::ExcludeUserInputEvents);
            awaiting_ = nullptr;
            if (const auto extents = x11_->extents(window))
                return toLogical(*extents, content_.windowHandle()->devicePixelRatio());
            break;
        }
        case X11Frame::Manager::WillNotSay: break;
    }
    return kEstimatedFrame;  // until the manager tells
}

QMargins PlacedWindow::knownMargins() const {
    if (x11_) {
        // Until the manager has framed a new window, the margins stay those
        // it gave or those guessed.
        const WId window = top().internalWinId();
        const auto extents =
            window ? x11_->extents(static_cast<std::uint32_t>(window)) : std::nullopt;
        return extents ? toLogical(*extents, top().devicePixelRatio()) : used_;
    }
    const QWindow* handle = top().windowHandle();
    return handle ? handle->frameMargins() : used_;
}

bool PlacedWindow::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (!x11_ || type != "xcb_generic_event_t") return false;
    const WId window = top().internalWinId();
    if (window && x11_->isExtentsChange(message, static_cast<std::uint32_t>(window))) {
        if (awaiting_)
            awaiting_->quit();
        else
            placeLater();
    }
    return false;
}

bool PlacedWindow::eventFilter(QObject* watched, QEvent* event) {
    // Where no X11 manager tells of the frame, it shows as a change of the
    // window's place or size; on X11 its extents say it, and a window the
    // player drags costs no round trip per move.
    const auto type = event->type();
    if (!x11_ && shown_ && watched == &top() &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show))
        placeLater();
    return false;
}

// After the event that told: placing the window while the platform is
// still handling that event would act on its stale view of the window.
void PlacedWindow::placeLater() {
    if (queued_) return;
    queued_ = true;
    QTimer::singleShot(0, this, [this] {
        queued_ = false;
        placeAgain();
    });
}

void PlacedWindow::placeAgain() {
    const QMargins frame = knownMargins();
    if (frame == used_ && !areaChanged_) return;
    place(frame);
}

void PlacedWindow::place(const QMargins& frame) {
    used_ = frame;
    const QScreen& screen = *content_.screen();
    areaChanged_ = false;
    const Placement p = placeIn(screen, design_, content_.size(), frame,
                                content_.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    holdInScrollArea(p.scrolls());
    if (area_) {
        area_->setFixedSize(p.client);
        // The bars this placement made room for, no other: the area's own
        // guess can keep a bar it no longer needs.
        area_->setVerticalScrollBarPolicy(p.barBeside ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
        area_->setHorizontalScrollBarPolicy(p.barBelow ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAlwaysOff);
    }
    // Placed by its client area: where the frame goes, only this program
    // knows before the platform has seen the frame.
    top().setGeometry(QRect(p.frame.topLeft() + QPoint(frame.left(), frame.top()), p.client));
    if (shown_) top().show();
}

// Where the window does not fit, its content moves into a scroll area; where
// it fits again, out of it. Either way a new top-level window is made.
void PlacedWindow::holdInScrollArea(bool scrolls) {
    if (scrolls == (area_ != nullptr)) return;
    QWidget* focus = content_.focusWidget();
    if (scrolls) {
        area_ = std::make_unique<QScrollArea>();
        area_->setWindowTitle(content_.windowTitle());
        area_->setWindowIcon(content_.windowIcon());
        area_->setFrameShape(QFrame::NoFrame);
        area_->setFocusPolicy(Qt::NoFocus);
        content_.setAutoFillBackground(true);
        area_->setWidget(&content_);
        // Shown before as a window of its own, it would keep that place.
        content_.move(0, 0);
        area_->installEventFilter(this);
        if (shown_) content_.show();
    } else {
        area_->takeWidget();
        area_.reset();
    }
    if (focus) focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace desktop
