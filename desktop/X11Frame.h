#pragma once
// What an X11 window manager says of a top-level window's frame, through
// the EWMH properties: whether one runs, the frame's extents before the
// window is mapped (_NET_REQUEST_FRAME_EXTENTS) and after.
#include <QMargins>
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
        WillNotSay,  // frames windows, but tells the extents only after the map
    };
    Manager manager() const;

    // Asks the window manager for `window`'s extents; it answers by setting
    // them, which `isExtentsChange` then sees.
    void requestExtents(std::uint32_t window) const;
    // The extents the window manager set on `window`, in device pixels.
    std::optional<QMargins> extents(std::uint32_t window) const;
    // Whether `event`, an xcb event, says that `window`'s extents changed.
    bool isExtentsChange(const void* event, std::uint32_t window) const;

private:
    explicit X11Frame(xcb_connection_t* connection);
    xcb_connection_t* connection_;
    std::uint32_t root_ = 0;
    std::uint32_t supported_ = 0, check_ = 0, request_ = 0, extents_ = 0;
};

}  // namespace desktop
