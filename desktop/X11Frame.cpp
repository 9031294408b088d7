/*
 * Reads the frame a window manager puts around an application window, over the application's own
 * xcb connection. ofApplication interns the EWMH atoms and finds the root once, and the non-static
 * methods query them through blocking property, tree and geometry requests. Each reply is held by
 * a unique_ptr that frees it. manager and supports read the root's check window and _NET_SUPPORTED
 * list. requestExtents asks for the extents, and the event tests tell the caller when to read them
 * back with extents. frameAround measures the frame from the window tree when the manager says
 * nothing, and configure moves the window directly.
 */
#include "desktop/X11Frame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace desktop {

namespace {

// xcb allocates each reply with malloc, so the deleter is std::free and every reply must go
// through own.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// Sends GetProperty without deleting the property and waits for the answer. length counts 32-bit
// units, so 4 reads at most 16 bytes. A failed request gives a null reply.
Owned<xcb_get_property_reply_t> property(xcb_connection_t* c, std::uint32_t window,
                                         std::uint32_t atom, std::uint32_t type,
                                         std::uint32_t length) {
    return own(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom, type, 0, length), nullptr));
}

// The one 32-bit window id a property holds, or 0.
std::uint32_t windowIn(const xcb_get_property_reply_t* reply) {
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply) < 4) return 0;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
}

}  // namespace

std::unique_ptr<X11Frame> X11Frame::ofApplication(std::uint32_t window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null when Qt runs on a platform other than xcb, or has no connection.
    if (!x11 || !x11->connection()) return nullptr;
    std::unique_ptr<X11Frame> frame(new X11Frame(x11->connection()));
    xcb_connection_t* c = frame->connection_;
    // Asked together: one round trip for the atoms and the root.
    const std::array names = {"_NET_SUPPORTED",
                              "_NET_SUPPORTING_WM_CHECK",
                              "_NET_REQUEST_FRAME_EXTENTS",
                              "_NET_FRAME_EXTENTS",
                              "_NET_WORKAREA",
                              "_NET_WM_STATE_MAXIMIZED_VERT"};
    // All intern requests go out before any reply is awaited, together with the geometry request,
    // so the server answers them in one batch.
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    for (std::size_t k = 0; k < names.size(); ++k)
        cookies[k] =
            xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(names[k])), names[k]);
    // The geometry reply names the root of the screen that holds `window`.
    const auto geometry = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    std::array<std::uint32_t, names.size()> atoms{};
    for (std::size_t k = 0; k < names.size(); ++k) {
        const auto reply = own(xcb_intern_atom_reply(c, cookies[k], nullptr));
        // A failed intern leaves 0 here, which is the None atom.
        atoms[k] = reply ? reply->atom : 0;
    }
    // Any missing atom or geometry rejects the whole frame, so no method ever runs with an unset
    // atom.
    if (!geometry || std::find(atoms.begin(), atoms.end(), 0U) != atoms.end()) return nullptr;
    frame->root_ = geometry->root;
    // These indices follow the order of `names`, so the two must change together.
    frame->supported_ = atoms[0];
    frame->check_ = atoms[1];
    frame->request_ = atoms[2];
    frame->extents_ = atoms[3];
    frame->workArea_ = atoms[4];
    frame->maximisedVert_ = atoms[5];
    return frame;
}

X11Frame::X11Frame(xcb_connection_t* connection) : connection_(connection) {}

X11Frame::Manager X11Frame::manager() const {
    xcb_connection_t* c = connection_;
    // Asked together: whoever redirects the root's children is a manager,
    // whether or not it speaks EWMH.
    const auto attributes = xcb_get_window_attributes(c, root_);
    // The property request is sent before the attributes reply is awaited, so both are in flight
    // at once.
    const auto check = property(c, root_, check_, XCB_ATOM_WINDOW, 1);
    const auto root = own(xcb_get_window_attributes_reply(c, attributes, nullptr));
    // all_event_masks is the union of every client's selection on the root. Only one client can
    // hold SubstructureRedirect, and that client is the manager.
    const bool redirected =
        root && (root->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
    const std::uint32_t child = windowIn(check.get());
    // A manager that has ended leaves the property behind; a running one
    // names its check window on that window too.
    if (!child || windowIn(property(c, child, check_, XCB_ATOM_WINDOW, 1).get()) != child)
        return redirected ? Manager::WillNotSay : Manager::None;
    // The check window is live, but the manager only counts as answering if it lists
    // _NET_REQUEST_FRAME_EXTENTS.
    return supports(request_) ? Manager::Answers : Manager::WillNotSay;
}

bool X11Frame::supports(std::uint32_t atom) const {
    // Reads at most 4096 atoms. Atoms past that are not seen.
    const auto supported = property(connection_, root_, supported_, XCB_ATOM_ATOM, 4096);
    if (!supported || supported->format != 32) return false;
    const auto* atoms = static_cast<const std::uint32_t*>(xcb_get_property_value(supported.get()));
    // The value length is in bytes, so 40 bytes hold 10 atoms.
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    return std::find(atoms, atoms + count, atom) != atoms + count;
}

bool X11Frame::maximises() const { return supports(maximisedVert_); }

bool X11Frame::publishesWorkArea() const {
    const auto area = property(connection_, root_, workArea_, XCB_ATOM_CARDINAL, 4);
    // 16 bytes are four cardinals: x, y, width and height of the first area.
    return area && area->format == 32 && xcb_get_property_value_length(area.get()) >= 16;
}

void X11Frame::requestExtents(std::uint32_t window) const {
    // Zero-filled, so every data word of the request is 0.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request_;
    // Sent to the root with the substructure masks, so the client holding redirect there, the
    // manager, receives it.
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // Flushing sends the request now, not at the toolkit's next flush.
    xcb_flush(connection_);
}

std::optional<QMargins> X11Frame::extents(std::uint32_t window) const {
    const auto reply = property(connection_, window, extents_, XCB_ATOM_CARDINAL, 4);
    // Exactly four values are accepted. Any other count is treated as unset.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // Left, right, top, bottom.
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so v[2] and v[1] swap: {4, 4, 24, 4} becomes
    // QMargins(4, 24, 4, 4).
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                    static_cast<int>(v[3]));
}

bool X11Frame::isExtentsChange(const void* event, std::uint32_t window) const {
    const auto* e = static_cast<const xcb_generic_event_t*>(event);
    // Masking off the high bit also matches events that a client sent with SendEvent.
    if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* p = static_cast<const xcb_property_notify_event_t*>(event);
    return p->window == window && p->atom == extents_;
}

std::optional<QSize> X11Frame::configuredSize(const void* event, std::uint32_t window) {
    const auto* e = static_cast<const xcb_generic_event_t*>(event);
    if ((e->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY) return std::nullopt;
    const auto* c = static_cast<const xcb_configure_notify_event_t*>(event);
    if (c->window != window) return std::nullopt;
    return QSize(c->width, c->height);
}

bool X11Frame::isWorkAreaChange(const void* event) const {
    const auto* e = static_cast<const xcb_generic_event_t*>(event);
    if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* p = static_cast<const xcb_property_notify_event_t*>(event);
    return p->window == root_ && p->atom == workArea_;
}

bool X11Frame::isReparent(const void* event, std::uint32_t window) {
    const auto* e = static_cast<const xcb_generic_event_t*>(event);
    if ((e->response_type & 0x7f) != XCB_REPARENT_NOTIFY) return false;
    return static_cast<const xcb_reparent_notify_event_t*>(event)->window == window;
}

std::optional<QMargins> X11Frame::frameAround(std::uint32_t window) const {
    xcb_connection_t* c = connection_;
    // Up the tree to the child of the root that holds the window.
    std::uint32_t outer = window;
    // Each step is one round trip per ancestor window.
    for (;;) {
        const auto tree = own(xcb_query_tree_reply(c, xcb_query_tree(c, outer), nullptr));
        if (!tree) return std::nullopt;
        // A parent of None means `outer` is itself a root.
        if (tree->parent == tree->root || tree->parent == XCB_NONE) break;
        outer = tree->parent;
    }
    // A window that is still a direct child of the root is not framed.
    if (outer == window) return std::nullopt;
    const auto inner = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    const auto frame = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, outer), nullptr));
    // Gives the client's inner origin in root coordinates, whichever windows lie between.
    const auto at = own(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, root_, 0, 0), nullptr));
    if (!inner || !frame || !at) return std::nullopt;
    // The frame's own border counts as frame.
    const int border = frame->border_width;
    // The frame's x and y are relative to the root, and its width excludes the border. Example: a
    // frame at (100, 50), 220 x 330 with no border, around a 200 x 240 client at (110, 80), gives
    // margins 10, 30, 10, 60.
    const QRect outside(frame->x, frame->y, frame->width + 2 * border, frame->height + 2 * border);
    const QRect client(at->dst_x, at->dst_y, inner->width, inner->height);
    return QMargins(client.left() - outside.left(), client.top() - outside.top(),
                    outside.right() - client.right(), outside.bottom() - client.bottom());
}

void X11Frame::configure(std::uint32_t window, const QRect& client) const {
    const std::uint32_t values[] = {
        static_cast<std::uint32_t>(client.x()), static_cast<std::uint32_t>(client.y()),
        static_cast<std::uint32_t>(client.width()), static_cast<std::uint32_t>(client.height())};
    // xcb reads the values in mask-bit order, which is x, y, width, height, so `values` must keep
    // that order.
    xcb_configure_window(connection_, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    // Sent at once, without waiting for the toolkit's next flush.
    xcb_flush(connection_);
}

}  // namespace desktop
