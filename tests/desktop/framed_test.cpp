// The window under real window managers, on a private Xvfb screen of a size
// players have (scripts/with-xvfb; tests/CMakeLists.txt names the row
// through FRAMED_ROW). Every row checks that the whole frame is on the
// screen, at its design place moved only as far as it must be, from the
// first frame on where the manager tells the frame before the map; that
// the client area is no larger than it must be; that the content scrolls
// exactly where it must; that the game keeps one top-level window; and that
// the set-problem button and the last tile are pressed with the real
// pointer (XTEST), scrolled to where needed. Managers start before or after
// the game, restart, or never answer, and the screen shrinks and grows.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "Helpers.h"
#include "desktop/Placement.h"

namespace {

xcb_connection_t* x() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t root() { return xcb_setup_roots_iterator(xcb_get_setup(x())).data->root; }

xcb_atom_t atom(const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            x(), xcb_intern_atom(x(), 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a property; empty when it is not set.
std::vector<std::uint32_t> values(xcb_window_t window, const char* name) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            x(), xcb_get_property(x(), 0, window, atom(name), XCB_ATOM_ANY, 0, 64), nullptr),
        &std::free);
    if (!reply || reply->format != 32) return {};
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {v, v + xcb_get_property_value_length(reply.get()) / 4};
}

void setValues(xcb_window_t window, const char* name, xcb_atom_t type,
               const std::vector<std::uint32_t>& v) {
    xcb_change_property(x(), XCB_PROP_MODE_REPLACE, window, atom(name), type, 32,
                        static_cast<std::uint32_t>(v.size()), v.data());
}

// A window manager runs: the window its check property names names itself.
bool managerRuns() {
    const auto check = values(root(), "_NET_SUPPORTING_WM_CHECK");
    return !check.empty() && values(check[0], "_NET_SUPPORTING_WM_CHECK") == check;
}

// What the X server shows of a top-level window, in device pixels.
struct Seen {
    QRect client;
    std::optional<QMargins> extents;  // set by the window manager once it frames it
    std::optional<QRect> outer;       // the window around it, where it has one
    // The frame as the manager tells it, else as the X server shows it.
    QRect frame() const {
        if (extents) return client.marginsAdded(*extents);
        return outer ? *outer : client;
    }
    bool framed() const { return extents || outer; }
};

Seen seen(xcb_window_t window) {
    Seen s;
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(x(), xcb_get_geometry(x(), window), nullptr), &std::free);
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> at(
        xcb_translate_coordinates_reply(x(), xcb_translate_coordinates(x(), window, root(), 0, 0),
                                        nullptr),
        &std::free);
    if (!geometry || !at) return s;
    s.client = QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
    const auto e = values(window, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    if (e.size() == 4)
        s.extents = QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                             static_cast<int>(e[3]));
    // The child of the root that holds the window: the manager's frame.
    xcb_window_t outer = window;
    for (;;) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(x(), xcb_query_tree(x(), outer), nullptr), &std::free);
        if (!tree || tree->parent == root()) break;
        outer = tree->parent;
    }
    if (outer != window) {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
            xcb_get_geometry_reply(x(), xcb_get_geometry(x(), outer), nullptr), &std::free);
        if (g)
            s.outer =
                QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    }
    return s;
}

// Where the top-level was when it was first exposed, which is when the
// toolkit paints the first picture the player sees.
class FirstExpose : public QObject {
public:
    explicit FirstExpose(const QWidget& window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    std::optional<QRect> client;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (client || event->type() != QEvent::Expose) return false;
        const WId id = window_.window()->internalWinId();
        const auto* exposed = qobject_cast<const QWindow*>(watched);
        if (id && exposed && exposed->isExposed() && exposed->winId() == id)
            client = seen(static_cast<xcb_window_t>(id)).client;
        return false;
    }

private:
    const QWidget& window_;
};

// Someone redirects the root's children: a manager runs, EWMH or not.
bool redirected() {
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> root_(
        xcb_get_window_attributes_reply(x(), xcb_get_window_attributes(x(), root()), nullptr),
        &std::free);
    return root_ && (root_->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
}

// The area a manager publishes for windows, else the whole screen.
QRect usableArea() {
    const auto area = values(root(), "_NET_WORKAREA");
    if (area.size() >= 4)
        return {static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                static_cast<int>(area[3])};
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
        xcb_get_geometry_reply(x(), xcb_get_geometry(x(), root()), nullptr), &std::free);
    return g ? QRect(0, 0, g->width, g->height) : QRect();
}

struct Wm {
    const char* program;
    const char* argument;  // or null
    bool ewmh;             // names itself on the root window
    bool answers;          // sets the extents of a window not yet mapped
    bool panel;            // shows a panel of its own, which reserves room
};
const Wm kOpenbox{"openbox", "--sm-disable", true, true, false};
const Wm kMetacity{"metacity", "--sm-disable", true, true, false};
const Wm kIcewm{"icewm", nullptr, true, true, true};
const Wm kFluxbox{"fluxbox", nullptr, true, false, true};
const Wm kTwm{"twm", nullptr, false, false, false};

// A window manager with a home of its own, so no one's settings change the
// frame.
class Manager {
public:
    explicit Manager(const Wm& wm) : wm_(wm) {}
    void start() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path());
        process_.setProcessEnvironment(env);
        // Their chatter (twm's missing fonts) is not the game's.
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setStandardOutputFile(QProcess::nullDevice());
        QStringList arguments;
        if (wm_.argument) arguments << QString::fromLatin1(wm_.argument);
        process_.start(QString::fromLatin1(wm_.program), arguments);
        ASSERT_TRUE(process_.waitForStarted(kWaitMs)) << wm_.program << " did not start";
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return redirected() && (!wm_.ewmh || managerRuns()); }, kWaitMs))
            << wm_.program << " did not take over";
        // Its panel is up once it has reserved its room, and the toolkit
        // has heard of it.
        if (wm_.panel) {
            const auto reserved = [] {
                const QScreen& screen = *QGuiApplication::primaryScreen();
                const QRect area = usableArea();
                return area.size() != screen.geometry().size() * screen.devicePixelRatio() &&
                       screen.availableGeometry().size() * screen.devicePixelRatio() == area.size();
            };
            ASSERT_TRUE(QTest::qWaitFor(reserved, kWaitMs)) << wm_.program << "'s panel";
        }
        if (!wm_.answers) return;
        // It names itself before it listens: requests that come earlier
        // are lost. It is ready once it answers what the game asks at start.
        const xcb_window_t probe = xcb_generate_id(x());
        xcb_create_window(x(), XCB_COPY_FROM_PARENT, probe, root(), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = probe;
        request.type = atom("_NET_REQUEST_FRAME_EXTENTS");
        const auto answered = [&] {
            if (values(probe, "_NET_FRAME_EXTENTS").size() == 4) return true;
            xcb_send_event(
                x(), 0, root(),
                XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                reinterpret_cast<const char*>(&request));
            xcb_flush(x());
            return false;
        };
        ASSERT_TRUE(QTest::qWaitFor(answered, kWaitMs)) << wm_.program << " did not answer";
        xcb_destroy_window(x(), probe);
    }
    // Ended at once, as a crash would: the X server gives its windows back
    // to the root (fluxbox takes its time over a polite request).
    void stop() {
        process_.kill();
        process_.waitForFinished(kWaitMs);
    }
    ~Manager() { stop(); }

private:
    const Wm& wm_;
    QTemporaryDir home_;
    QProcess process_;
};

// A client that claims the manager's role, listing the frame question among
// what it supports, and never answers nor frames anything.
void claimManagerRole() {
    const xcb_window_t check = xcb_generate_id(x());
    xcb_create_window(x(), XCB_COPY_FROM_PARENT, check, root(), -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    setValues(check, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check});
    setValues(root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check});
    setValues(root(), "_NET_SUPPORTED", XCB_ATOM_ATOM,
              {atom("_NET_REQUEST_FRAME_EXTENTS"), atom("_NET_FRAME_EXTENTS")});
    xcb_flush(x());
}

// Sets the screen to `size` with xrandr, adding the mode where needed.
void resizeScreen(QSize size) {
    const QString mode = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    const auto run = [](const QStringList& arguments) {
        QProcess xrandr;
        xrandr.setProcessChannelMode(QProcess::MergedChannels);
        xrandr.start(QStringLiteral("xrandr"), arguments);
        return xrandr.waitForFinished(kWaitMs) && xrandr.exitCode() == 0;
    };
    const QString w = QString::number(size.width()), h = QString::number(size.height());
    // Harmless where the mode exists already.
    run({QStringLiteral("--newmode"), mode, QStringLiteral("60"), w, w, w, w, h, h, h, h});
    run({QStringLiteral("--addmode"), QStringLiteral("screen"), mode});
    ASSERT_TRUE(
        run({QStringLiteral("--output"), QStringLiteral("screen"), QStringLiteral("--mode"), mode}))
        << "xrandr could not set " << mode.toStdString();
}

// A panel along the top edge of the screen that reserves `height` pixels.
void addPanel(std::uint16_t width, std::uint16_t height) {
    const xcb_window_t panel = xcb_generate_id(x());
    xcb_create_window(x(), XCB_COPY_FROM_PARENT, panel, root(), 0, 0, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    setValues(panel, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {atom("_NET_WM_WINDOW_TYPE_DOCK")});
    const auto h = static_cast<std::uint32_t>(height), w = static_cast<std::uint32_t>(width);
    // left, right, top, bottom, then the start and end of each along its edge
    setValues(panel, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL,
              {0, 0, h, 0, 0, 0, 0, 0, 0, w - 1, 0, 0});
    xcb_map_window(x(), panel);
    xcb_flush(x());
}

// A press and release of the left button at `p`, in device pixels.
void pressAt(QPoint p) {
    const auto x16 = static_cast<std::int16_t>(p.x()), y16 = static_cast<std::int16_t>(p.y());
    xcb_test_fake_input(x(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root(), x16, y16, 0);
    xcb_test_fake_input(x(), XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(x(), XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(x());
}

enum class Start {
    ManagerFirst,
    ManagerLater,  // the manager starts once the window is mapped
    PanelOnTop,    // a dock reserves the top 150 pixels first
    Restart,       // the manager ends and starts again, three times
    Shrink,        // the screen shrinks to `then`, and grows back
    Silent,        // a client claims the manager's role and never answers
};

struct Row {
    const char* name;
    const Wm* wm;
    QSize screen;
    double scale;
    Start start;
    // Device pixels. An empty frame: the design place moved only as far as
    // the frame the manager drew needs, in the area it publishes.
    QRect frame;  // openbox's frame is 1 wide with a title bar of 20
    QSize client;
    bool barBeside, barBelow;
    QSize then = {};  // for Shrink
};

constexpr QSize k1280x720(1280, 720), k1920x1080(1920, 1080), k1024x600(1024, 600);

// The design place of the frame is 58, 127; the client area 689 x 708.
// clang-format off
const Row kRows[] = {
    {"640x480", &kOpenbox, {640, 480}, 1, Start::ManagerFirst, {0, 0, 640, 480}, {638, 459}, true, true},
    {"800x600", &kOpenbox, {800, 600}, 1, Start::ManagerFirst, {58, 0, 705, 600}, {703, 579}, true, false},
    {"1024x600", &kOpenbox, k1024x600, 1, Start::ManagerFirst, {58, 0, 705, 600}, {703, 579}, true, false},
    {"1280x720", &kOpenbox, k1280x720, 1, Start::ManagerFirst, {58, 0, 705, 720}, {703, 699}, true, false},
    {"1366x768", &kOpenbox, {1366, 768}, 1, Start::ManagerFirst, {58, 39, 691, 729}, {689, 708}, false, false},
    {"1024x768", &kOpenbox, {1024, 768}, 1, Start::ManagerFirst, {58, 39, 691, 729}, {689, 708}, false, false},
    {"1920x1080", &kOpenbox, k1920x1080, 1, Start::ManagerFirst, {58, 127, 691, 729}, {689, 708}, false, false},
    {"1920x1080@1.5", &kOpenbox, k1920x1080, 1.5, Start::ManagerFirst, {88, 1, 1056, 1079}, {1054, 1058}, true, false},
    {"1920x1080@2", &kOpenbox, k1920x1080, 2, Start::ManagerFirst, {117, 0, 1408, 1079}, {1406, 1058}, true, false},
    // Mapped unframed, fitting; framed later, it no longer fits.
    {"1280x720+later-manager", &kOpenbox, k1280x720, 1, Start::ManagerLater, {58, 0, 705, 720}, {703, 699}, true, false},
    // The design place lies under the panel.
    {"1920x1080+panel", &kOpenbox, k1920x1080, 1, Start::PanelOnTop, {58, 150, 691, 729}, {689, 708}, false, false},
    // Other managers draw other frames; they start first or later, restart,
    // and the screen changes under them.
    {"metacity-1280x720", &kMetacity, k1280x720, 1, Start::ManagerFirst, {}, {}, true, false},
    {"icewm-1280x720", &kIcewm, k1280x720, 1, Start::ManagerFirst, {}, {}, true, false},
    {"fluxbox-1280x720", &kFluxbox, k1280x720, 1, Start::ManagerFirst, {}, {}, true, false},
    {"twm-1024x600", &kTwm, k1024x600, 1, Start::ManagerFirst, {}, {}, true, false},
    {"metacity-1280x720+later-manager", &kMetacity, k1280x720, 1, Start::ManagerLater, {}, {}, true, false},
    {"icewm-1280x720+later-manager", &kIcewm, k1280x720, 1, Start::ManagerLater, {}, {}, true, false},
    {"fluxbox-1280x720+later-manager", &kFluxbox, k1280x720, 1, Start::ManagerLater, {}, {}, true, false},
    // Already scrolling when the manager comes.
    {"fluxbox-1024x600+later-manager", &kFluxbox, k1024x600, 1, Start::ManagerLater, {}, {}, true, false},
    {"twm-1280x720+later-manager", &kTwm, k1280x720, 1, Start::ManagerLater, {}, {}, true, false},
    {"metacity-1280x720+restart", &kMetacity, k1280x720, 1, Start::Restart, {}, {}, true, false},
    {"fluxbox-1024x600+restart", &kFluxbox, k1024x600, 1, Start::Restart, {}, {}, true, false},
    {"openbox-1920x1080+shrink", &kOpenbox, k1920x1080, 1, Start::Shrink, {}, {}, false, false, k1024x600},
    {"metacity-1920x1080+shrink", &kMetacity, k1920x1080, 1, Start::Shrink, {}, {}, false, false, k1280x720},
    {"icewm-1920x1080+shrink", &kIcewm, k1920x1080, 1, Start::Shrink, {}, {}, false, false, k1024x600},
    // Its frame is estimated: the client goes where a common frame would
    // put it, and the game starts without waiting for the answer.
    {"1280x720+silent-manager", nullptr, k1280x720, 1, Start::Silent, {}, {}, true, false},
};
// clang-format on

// The middle of `widget` on the screen, in device pixels. Where the
// top-level lies is taken from the X server: the toolkit may not have
// heard yet that the window manager moved it.
QPoint onScreen(const QWidget& widget, QPoint client, double scale) {
    const QPoint p = widget.mapTo(widget.window(), widget.rect().center());
    return client + QPoint(static_cast<int>(std::lround(p.x() * scale)),
                           static_cast<int>(std::lround(p.y() * scale)));
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const QRect& r) {
    return os << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}

std::ostream& operator<<(std::ostream& os, const QSize& s) {
    return os << s.width() << "x" << s.height();
}

// What a row must show once the window has settled, in device pixels.
struct Want {
    QRect frame;
    QSize client;
    bool barBeside, barBelow;
};

TEST(Framed, WholeFrameOnTheScreenContentScrolledOnlyWhereItMustControlsPressed) {
    const QByteArray name = qgetenv("FRAMED_ROW");
    const Row* row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [&](const Row& r) { return name == r.name; });
    ASSERT_NE(row, std::end(kRows)) << "no row named '" << name.constData() << "'";
    const QScreen& screen = *QGuiApplication::primaryScreen();
    ASSERT_EQ(screen.geometry().size() * screen.devicePixelRatio(), row->screen);
    ASSERT_EQ(screen.devicePixelRatio(), row->scale);

    std::optional<Manager> manager;
    if (row->wm) manager.emplace(*row->wm);
    if (row->start == Start::Silent) claimManagerRole();
    if (manager && row->start != Start::ManagerLater) {
        ASSERT_NO_FATAL_FAILURE(manager->start());
    }
    if (row->start == Start::PanelOnTop) {
        addPanel(static_cast<std::uint16_t>(row->screen.width()), 150);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return screen.availableGeometry().top() * row->scale == 150; }, kWaitMs))
            << "the panel's strut never reached the available area";
    }

    desktop::Face face;
    FirstExpose first(face.window());
    face.show();
    QWidget& top = *face.window().window();
    auto* area = qobject_cast<QScrollArea*>(&top);
    ASSERT_NE(area, nullptr) << "the top-level is not the scroll area";
    const WId id = top.internalWinId();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, kWaitMs));
    if (manager && row->start == Start::ManagerLater) {
        ASSERT_NO_FATAL_FAILURE(manager->start());
    }

    const auto framed = [&] { return seen(static_cast<xcb_window_t>(id)); };
    // The row's own figures, or where the game must put the frame that the
    // X server shows, in the area the manager publishes.
    const auto want = [&](const Seen& now) -> Want {
        if (!row->frame.isEmpty()) return {row->frame, row->client, row->barBeside, row->barBelow};
        QMargins margins(6, 32, 6, 6);  // the game's estimate, for a silent manager
        if (now.framed()) {
            const QRect f = now.frame();
            margins = QMargins(now.client.left() - f.left(), now.client.top() - f.top(),
                               f.right() - now.client.right(), f.bottom() - now.client.bottom());
        }
        const auto p = desktop::placeWindow(usableArea(), QPoint(58, 127), QSize(689, 708), margins,
                                            area->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        // Nothing frames the window: the X server shows the client alone.
        if (row->start == Start::Silent)
            return {p.frame.marginsRemoved(margins), p.client, p.barBeside, p.barBelow};
        return {p.frame, p.client, p.barBeside, p.barBelow};
    };
    const auto settledAs = [&](const Seen& now) {
        const Want w = want(now);
        return (now.framed() || row->start == Start::Silent) && now.frame() == w.frame &&
               now.client.size() == w.client;
    };
    const auto settle = [&](const char* when) {
        const bool settled = QTest::qWaitFor([&] { return settledAs(framed()); }, kWaitMs);
        const Seen now = framed();
        const Want w = want(now);
        EXPECT_TRUE(settled) << when << ": frame " << now.frame() << ", want " << w.frame
                             << "; client " << now.client.size() << ", want " << w.client;
        QTest::qWait(0);  // the toolkit's own view of the bars follows
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return area->verticalScrollBar()->isVisible() == w.barBeside &&
                       area->horizontalScrollBar()->isVisible() == w.barBelow;
            },
            kWaitMs))
            << when << ": bars beside " << area->verticalScrollBar()->isVisible() << ", below "
            << area->horizontalScrollBar()->isVisible() << "; want " << w.barBeside << ", "
            << w.barBelow;
        const QRect screenRect(QPoint(0, 0), screen.geometry().size() * row->scale);
        EXPECT_TRUE(screenRect.contains(now.frame())) << when << ": frame " << now.frame();
        return now;
    };

    const Seen now = settle("shown");
    // Where the manager answered within the game's short wait; on a busy
    // machine it may not, and the frame is estimated, then corrected.
    if (row->wm && row->wm->answers && row->start != Start::ManagerLater &&
        face.firstFrameKnown()) {
        ASSERT_TRUE(first.client);
        EXPECT_EQ(*first.client, now.client) << "the first frame was elsewhere";
    }
    // Framed anew, the window goes back where it was: no creeping.
    if (row->start == Start::Restart) {
        for (int k = 0; k < 3; ++k) {
            manager->stop();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !framed().outer; }, kWaitMs))
                << "still framed once the manager ended";
            ASSERT_NO_FATAL_FAILURE(manager->start());
            const Seen again = settle("framed anew");
            EXPECT_EQ(again.frame(), now.frame()) << "restart " << k + 1 << " moved the window";
        }
    }
    if (row->start == Start::Shrink) {
        ASSERT_NO_FATAL_FAILURE(resizeScreen(row->then));
        // Both the toolkit and the manager have taken in the new size.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return screen.geometry().size() * row->scale == row->then &&
                       QRect(QPoint(0, 0), row->then).contains(usableArea());
            },
            kWaitMs));
        const Seen shrunk = settle("shrunk");
        EXPECT_NE(shrunk.client.size(), now.client.size()) << "the shrunk screen left it as it was";
        ASSERT_NO_FATAL_FAILURE(resizeScreen(row->screen));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return screen.geometry().size() * row->scale == row->screen &&
                       usableArea().width() > row->then.width();
            },
            kWaitMs));
        const Seen grown = settle("grown back");
        EXPECT_EQ(grown.frame(), now.frame()) << "grown back, the window is elsewhere";
    }

    // One top-level for the window's whole life: the same X window, the
    // content never a window of its own, and the content's last pixel in
    // reach of the scroll bars.
    EXPECT_EQ(face.window().window(), &top);
    EXPECT_EQ(top.internalWinId(), id);
    EXPECT_EQ(face.window().internalWinId(), WId{0}) << "the content became a window";
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    const QPoint last = face.window().mapTo(area->viewport(), face.window().rect().bottomRight());
    EXPECT_TRUE(area->viewport()->rect().contains(last)) << "the last pixel is out of reach";
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);

    QString shot = QString::fromLatin1(name);
    shot.replace(QRegularExpression(QStringLiteral("[^0-9a-z]+")), QStringLiteral("-"));
    top.grab().save(shotsDir() + QStringLiteral("/framed-%1.png").arg(shot));

    // Scrolled as a player would to bring each into view, then pressed.
    Form1& form = face.form();
    const QRect screenRect(QPoint(0, 0), screen.geometry().size() * row->scale);
    const auto press = [&](const forms::Control& control) {
        QWidget& widget = *face.widgetOf(control);
        area->ensureWidgetVisible(&widget);
        const QPoint p = onScreen(widget, framed().client.topLeft(), row->scale);
        ASSERT_TRUE(screenRect.contains(p)) << "off the screen at " << p.x() << "," << p.y();
        pressAt(p);
    };
    ASSERT_NO_FATAL_FAILURE(press(form.Command1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.Text2.text() == u"0"; }, kWaitMs))
        << "problem 1 was not set";
    ASSERT_NO_FATAL_FAILURE(press(form.Label16[8]));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return form.sentaku == 8 && form.Label17.caption() == form.Label16[8].caption(); },
        kWaitMs))
        << "the last tile was not picked";
}
