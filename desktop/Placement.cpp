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

namespace {

// A window manager that frames windows but will not tell how before the
// map: a title bar and borders at least as large as common themes draw.
constexpr QMargins kEstimatedFrame(6, 32, 6, 6);
// The longest start-up waits for the manager's answer, counted from when it
// was asked; one that is not stalled answers within a millisecond or two,
// while the window is still being built.
constexpr int kAnswerMs = 50;
// How often a size the manager imposed is put back before the manager is
// left to have its way.
constexpr int kPutBack = 3;

// The manager's extents are in device pixels; placement is in the
// application's own, rounded so the frame never comes out smaller.
QMargins toLogical(const QMargins& device, qreal ratio) {
    const auto up = [ratio](int v) { return static_cast<int>(std::ceil(v / ratio - 1e-9)); };
    return {up(device.left()), up(device.top()), up(device.right()), up(device.bottom())};
}

// A window's rectangle in the X server's pixels, rounded as the toolkit
// rounds: scaled about its screen's top left.
QRect toDevice(const QRect& logical, const QScreen& screen) {
    const qreal ratio = screen.devicePixelRatio();
    const QPoint origin = screen.geometry().topLeft();
    return {(logical.topLeft() - origin) * ratio + origin, logical.size() * ratio};
}

bool onWayland() { return QGuiApplication::platformName().startsWith(QStringLiteral("wayland")); }

}  // namespace

PlacedWindow::PlacedWindow(QWidget& content, QPoint design) : content_(content), design_(design) {
    area_.setFrameShape(QFrame::NoFrame);
    area_.setFocusPolicy(Qt::NoFocus);
    setBars(false, false);
    // The content paints its own background where it is scrolled.
    content_.setAutoFillBackground(true);
    area_.setWidget(&content_);
    area_.installEventFilter(this);
    // The frame depends on what the window is: a fixed size has no
    // resize handle. Told before the question is asked.
    area_.setFixedSize(content_.size());
    area_.setWindowTitle(content_.windowTitle());
    area_.setWindowIcon(content_.windowIcon());
    // Asked now, the manager answers while the rest of the window is built.
    window_ = static_cast<std::uint32_t>(area_.winId());
    x11_ = X11Frame::ofApplication(window_);
    if (!x11_) return;
    manager_ = x11_->manager();
    if (manager_ == X11Frame::Manager::Answers) {
        x11_->requestExtents(window_);
        asked_.start();
    }
}

PlacedWindow::~PlacedWindow() {
    // The content belongs to the caller, not to the scroll area.
    area_.takeWidget();
}

void PlacedWindow::show() {
    QCoreApplication::instance()->installNativeEventFilter(this);
    place(firstMargins());
    shown_ = true;
    area_.show();
    // A panel that comes or goes, or a screen that changes size, changes
    // the room; a window the player has moved to another screen stays
    // where it was put.
    QScreen* screen = area_.screen();
    const auto changed = [this, screen] {
        if (area_.screen() != screen) return;
        areaChanged_ = true;
        putBack_ = 0;
        placeLater();
    };
    connect(screen, &QScreen::availableGeometryChanged, this, changed);
    connect(screen, &QScreen::geometryChanged, this, changed);
}

QMargins PlacedWindow::firstMargins() {
    if (!x11_) return area_.windowHandle()->frameMargins();
    switch (manager_) {
        case X11Frame::Manager::None: firstFrameKnown_ = true; return {};
        case X11Frame::Manager::Answers: {
            auto extents = x11_->extents(window_);
            const qint64 left = kAnswerMs - asked_.elapsed();
            if (!extents && left > 0) {
                QEventLoop loop;
                QTimer::singleShot(static_cast<int>(left), &loop, &QEventLoop::quit);
                awaiting_ = &loop;
                loop.exec(QEventLoop::ExcludeUserInputEvents);
                awaiting_ = nullptr;
                extents = x11_->extents(window_);
            }
            if (extents) {
                firstFrameKnown_ = true;
                return toLogical(*extents, area_.devicePixelRatio());
            }
            break;
        }
        case X11Frame::Manager::WillNotSay: break;
    }
    return kEstimatedFrame;  // until the manager tells, or frames the window
}

QMargins PlacedWindow::knownMargins() const {
    if (x11_) {
        // The extents the manager set; else the frame the X server shows
        // around the window; else, until it is framed, those used so far.
        auto margins = x11_->extents(window_);
        if (!margins) margins = x11_->frameAround(window_);
        return margins ? toLogical(*margins, area_.devicePixelRatio()) : used_;
    }
    const QWindow* handle = area_.windowHandle();
    return handle ? handle->frameMargins() : used_;
}

// Where the toolkit's available area is the usable one: on X11 with no
// manager or one that publishes it, and where the platform says it.
bool PlacedWindow::areaKnown() const {
    if (x11_) return manager_ == X11Frame::Manager::None || x11_->publishesWorkArea();
    return !onWayland();
}

bool PlacedWindow::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (!x11_ || type != "xcb_generic_event_t") return false;
    if (x11_->isExtentsChange(message, window_)) {
        if (awaiting_)
            awaiting_->quit();
        else
            placeLater();
    } else if (x11_->isWorkAreaChange(message)) {
        // Published once the manager has taken in a change of the screen:
        // a request sent before then may have met its old view.
        areaChanged_ = true;
        putBack_ = 0;
        placeLater();
    } else if (const auto size = X11Frame::configuredSize(message, window_)) {
        // The player cannot resize the window: another size is the
        // manager's, which may have re-applied an old one after a change of
        // the screen. Put back, a few times at most.
        if (!maximised_ && askedSize_.isValid() && *size != askedSize_ && putBack_ < kPutBack) {
            ++putBack_;
            areaChanged_ = true;
            placeLater();
        }
    } else if (X11Frame::isReparent(message, window_)) {
        // Framed anew (a manager that started or restarted): placed again
        // from its design place, so that re-framing never makes it creep.
        reframed_ = true;
        putBack_ = 0;
        placeLater();
    }
    return false;
}

bool PlacedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &area_) return false;
    const auto type = event->type();
    if (type == QEvent::Resize && maximised_) fitBars();
    // Where no X11 manager tells of the frame, it shows as a change of the
    // window's place or size; on X11 its extents or its new parent say it,
    // and a window the player drags costs no round trip per move.
    if (!x11_ && shown_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show))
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
    if (reframed_ && x11_) manager_ = x11_->manager();
    const QMargins frame = knownMargins();
    if (frame == used_ && !areaChanged_ && !reframed_) return;
    place(frame);
}

void PlacedWindow::place(const QMargins& frame) {
    used_ = frame;
    areaChanged_ = reframed_ = false;
    const QScreen& screen = *area_.screen();
    const bool known = areaKnown();
    const Placement p = placeWindow(known ? screen.availableGeometry() : screen.geometry(),
                                    screen.geometry().topLeft() + design_, content_.size(), frame,
                                    area_.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // Placed by its client area: where the frame goes, only this program
    // knows before the platform has seen the frame.
    const QRect client(p.frame.topLeft() + QPoint(frame.left(), frame.top()), p.client);
    // On X11 only a manager that maximises and already runs when the window
    // is first shown is asked: one that has just started may publish its
    // area a moment after it frames the window, and would leave it
    // maximised.
    if (!known && p.scrolls() && (!x11_ || maximised_ || (!shown_ && x11_->maximises()))) {
        // Only the manager knows where its panels are: it sizes the window.
        // One that does not maximise keeps it fitted to the whole screen.
        // Once maximised, its size is the manager's to give: Wayland ends a
        // client that draws a maximised window at another size.
        if (!maximised_) {
            area_.setMinimumSize(0, 0);
            area_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            area_.setGeometry(client);
            area_.setWindowState(area_.windowState() | Qt::WindowMaximized);
        }
        maximised_ = true;
        fitBars();
    } else {
        if (maximised_) area_.setWindowState(area_.windowState() & ~Qt::WindowMaximized);
        maximised_ = false;
        area_.setFixedSize(p.client);
        // The bars this placement made room for, no other: the area's own
        // guess can keep a bar it no longer needs.
        setBars(p.barBeside, p.barBelow);
        area_.setGeometry(client);
    }
    // The toolkit leaves out a request for the place it believes the window
    // has, and a resize carries that place: the last request says it all.
    if (x11_ && shown_ && !maximised_) {
        const QRect device = toDevice(client, screen);
        askedSize_ = device.size();
        x11_->configure(window_, device);
    }
}

void PlacedWindow::fitBars() {
    // The bars the content needs in the window's own room, with no frame.
    const Placement p = placeWindow(QRect(QPoint(), area_.size()), QPoint(), content_.size(), {},
                                    area_.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    setBars(p.barBeside, p.barBelow);
}

void PlacedWindow::setBars(bool beside, bool below) {
    area_.setVerticalScrollBarPolicy(beside ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    area_.setHorizontalScrollBarPolicy(below ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

}  // namespace desktop
