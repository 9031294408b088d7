#pragma once
// What an X11 window manager says of a top-level window's frame, through
// the EWMH properties: whether one runs, the frame's extents before the
// window is mapped (_NET_REQUEST_FRAME_EXTENTS) and after, and whether it
// publishes the screen's usable area. Where it says nothing, the frame is
// read from the window the manager put around the window.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <memory>
#include <optional>

struct xcb_connection_t;

namespace desktop {

class X11Frame {
public:
    // On the application's own X connection, for windows on the screen of
    // `window`; null on any other platform.
    static std::unique_ptr<X11Frame> ofApplication(std::uint32_t window);

    enum class Manager {
        None,        // no window manager: windows get no frame
        Answers,     // sets the extents of an unmapped window on request
        WillNotSay,  // frames windows, but tells the extents only after the map, or never
    };
    Manager manager() const;
    // Whether the manager publishes the usable area (_NET_WORKAREA), which
    // the toolkit's available geometry then follows.
    bool publishesWorkArea() const;
    // Whether the manager says it maximises windows (EWMH's maximised
    // states among what it supports).
    bool maximises() const;

    // Asks the window manager for `window`'s extents; it answers by setting
    // them, which `isExtentsChange` then sees.
    void requestExtents(std::uint32_t window) const;
    // The extents the window manager set on `window`, in device pixels.
    std::optional<QMargins> extents(std::uint32_t window) const;
    // Whether `event`, an xcb event, says that `window`'s extents changed.
    bool isExtentsChange(const void* event, std::uint32_t window) const;
    // The size `event` says `window` now has, where it is its configure
    // notice; device pixels.
    static std::optional<QSize> configuredSize(const void* event, std::uint32_t window);
    // Whether `event` says that the manager published a new usable area.
    bool isWorkAreaChange(const void* event) const;
    // Whether `event` says that `window` was put into a frame or taken out
    // of one (a manager starting, ending or restarting).
    static bool isReparent(const void* event, std::uint32_t window);
    // The frame as the X server shows it: how far the outermost window
    // around `window` (the manager's frame) reaches beyond it, in device
    // pixels; none while `window` is not inside another.
    std::optional<QMargins> frameAround(std::uint32_t window) const;
    // Moves and sizes `window` to `client` (device pixels, the window
    // without its frame) in one request, whatever the toolkit believes.
    void configure(std::uint32_t window, const QRect& client) const;

private:
    explicit X11Frame(xcb_connection_t* connection);
    // Whether _NET_SUPPORTED lists `atom`.
    bool supports(std::uint32_t atom) const;
    xcb_connection_t* connection_;
    std::uint32_t root_ = 0;
    std::uint32_t supported_ = 0, check_ = 0, request_ = 0, extents_ = 0, workArea_ = 0,
                  maximisedVert_ = 0;
};

}  // namespace desktop
