#pragma once
// Where the window opens: at its design place, moved up and left only as far
// as its frame needs to fit the screen's available area. On a screen smaller
// than the framed window, the window fills the available area and its
// content scrolls.
#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QSize>
#include <QWidget>
#include <memory>

#include "desktop/X11Frame.h"

class QEventLoop;

namespace desktop {

struct Placement {
    QRect frame;   // the window with its frame, in screen coordinates
    QSize client;  // the window without its frame
    // The scroll bars the content needs inside the client area.
    bool barBeside, barBelow;
    bool scrolls() const { return barBeside || barBelow; }
    friend bool operator==(const Placement&, const Placement&) = default;
};

// `design` is the frame's design place, `content` the window's fixed size,
// `frame` the window manager's margins, `scrollBar` a scroll bar's width.
Placement placeWindow(const QRect& available, QPoint design, QSize content, const QMargins& frame,
                      int scrollBar);

// placeWindow on `screen`'s available area, `design` from its top left.
Placement placeIn(const QScreen& screen, QPoint design, QSize content, const QMargins& frame,
                  int scrollBar);

// Shows `content`, a window of fixed size, with its frame at `design` from
// its screen's top left, and keeps the whole framed window on the screen:
// where it does not fit, the content is held in a scroll area. The frame's
// margins are asked of the window manager before the window is mapped, and
// the window is placed again whenever they or the available area change.
class PlacedWindow : public QObject, public QAbstractNativeEventFilter {
public:
    PlacedWindow(QWidget& content, QPoint design);
    ~PlacedWindow() override;
    PlacedWindow(const PlacedWindow&) = delete;
    PlacedWindow& operator=(const PlacedWindow&) = delete;

    void show();
    // The top-level widget: the content, or the scroll area that holds it.
    QWidget& top() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    QMargins firstMargins();
    // The margins as the window manager last told them.
    QMargins knownMargins() const;
    void placeLater();
    void placeAgain();
    void place(const QMargins& frame);
    void holdInScrollArea(bool scrolls);

    QWidget& content_;
    QPoint design_;
    std::unique_ptr<QScrollArea> area_;
    std::unique_ptr<X11Frame> x11_;
    bool shown_ = false;
    bool queued_ = false;
    QMargins used_;
    bool areaChanged_ = false;
    QEventLoop* awaiting_ = nullptr;
};

}  // namespace desktop
