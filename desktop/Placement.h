#pragma once
// Where the window opens: at its design place, moved up and left only as far
// as its frame needs to fit the screen's available area. On a screen smaller
// than the window, the window fills the available area and its content
// scrolls.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QSize>
#include <QWidget>
#include <memory>

namespace desktop {

struct Placement {
    QRect frame;   // the window with its frame, in screen coordinates
    QSize client;  // the window without its frame
    bool scrolls;  // whether the content scrolls inside the client area
    friend bool operator==(const Placement&, const Placement&) = default;
};

// `design` is the frame's design place, `content` the window's fixed size,
// `frame` the window manager's margins, `scrollBar` a scroll bar's width.
Placement placeWindow(const QRect& available, QPoint design, QSize content, const QMargins& frame,
                      int scrollBar);

// placeWindow on `screen`'s available area, `design` from its top left.
Placement placeIn(const QScreen& screen, QPoint design, QSize content, const QMargins& frame,
                  int scrollBar);

// Shows `content`, a window of fixed size, placed on its screen with its
// frame at `design` from the screen's top left. Where it does not fit, it is
// shown inside a scroll area, which is returned; else nothing is returned.
std::unique_ptr<QScrollArea> showPlaced(QWidget& content, QPoint design);

}  // namespace desktop
