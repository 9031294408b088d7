#pragma once
// Where the window opens: at its design place, moved up and left only as far
// as its frame needs to fit the screen's available area. On a screen smaller
// than the framed window, the window fills the available area and its
// content scrolls.
#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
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

// Shows `content`, a widget of fixed size, as one top-level window for its
// whole life: a scroll area whose bars show only where the framed window
// does not fit. Its frame goes at `design` from its screen's top left, moved
// only as far as the screen's available area needs. The window manager is
// asked for the frame's margins as soon as this is made, and the window is
// placed again whenever they, the frame around it or the available area
// change. Where only the window manager or compositor knows the usable area
// (Wayland; X11 without _NET_WORKAREA) and the window does not fit the
// screen, it is asked to size the window (maximised).
class PlacedWindow : public QObject, public QAbstractNativeEventFilter {
public:
    PlacedWindow(QWidget& content, QPoint design);
    ~PlacedWindow() override;
    PlacedWindow(const PlacedWindow&) = delete;
    PlacedWindow& operator=(const PlacedWindow&) = delete;

    void show();
    // Whether the window was first placed with its frame as the manager
    // told it (or with no manager, no frame): false where the manager did
    // not answer in time and the frame was estimated.
    bool firstFrameKnown() const { return firstFrameKnown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    QMargins firstMargins();
    // The margins as the window manager last told them or the X server
    // shows them.
    QMargins knownMargins() const;
    bool areaKnown() const;
    void placeLater();
    void placeAgain();
    void place(const QMargins& frame);
    // While the window manager sizes the window: the bars the content
    // needs in what it gave.
    void fitBars();
    void setBars(bool beside, bool below);

    QWidget& content_;
    QPoint design_;
    QScrollArea area_;
    std::unique_ptr<X11Frame> x11_;
    std::uint32_t window_ = 0;  // the X window of the top-level, on X11
    X11Frame::Manager manager_ = X11Frame::Manager::None;
    QElapsedTimer asked_;
    bool shown_ = false;
    bool queued_ = false;
    bool areaChanged_ = false;
    bool maximised_ = false;
    bool reframed_ = false;
    bool firstFrameKnown_ = false;
    QSize askedSize_;  // device pixels, as last asked of the X server
    int putBack_ = 0;
    QMargins used_;
    QEventLoop* awaiting_ = nullptr;
};

}  // namespace desktop
