// The window under a real window manager (openbox), on a private Xvfb
// screen of a size players have (scripts/with-xvfb; tests/CMakeLists.txt
// names the row through FRAMED_ROW). Every row checks that the whole frame
// is on the screen from the first frame on, that the client area is no
// larger than it must be, that the content scrolls exactly where it must,
// and that the set-problem button and the last tile are pressed with the
// real pointer (XTEST), scrolled to where needed.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "Helpers.h"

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
    QRect frame() const { return extents ? client.marginsAdded(*extents) : client; }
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

// openbox with a home of its own, so no one's settings change the frame.
class Manager {
public:
    void start() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path());
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(process_.waitForStarted(kWaitMs)) << "openbox did not start";
        ASSERT_TRUE(QTest::qWaitFor(managerRuns, kWaitMs)) << "openbox did not take over";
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
        ASSERT_TRUE(QTest::qWaitFor(answered, kWaitMs)) << "openbox did not answer";
        xcb_destroy_window(x(), probe);
    }
    ~Manager() {
        process_.terminate();
        if (!process_.waitForFinished(kWaitMs)) process_.kill();
    }

private:
    QTemporaryDir home_;
    QProcess process_;
};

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

enum class Start { ManagerFirst, ManagerLater, PanelOnTop };

struct Row {
    const char* name;
    QSize screen;
    double scale;
    Start start;
    QRect frame;   // device pixels; openbox's frame is 1 wide with a title bar of 20
    QSize client;  // device pixels
    bool barBeside, barBelow;
};

// The design place of the frame is 58, 127; the client area 689 x 708.
const Row kRows[] = {
    {"640x480", {640, 480}, 1, Start::ManagerFirst, {0, 0, 640, 480}, {638, 459}, true, true},
    {"800x600", {800, 600}, 1, Start::ManagerFirst, {58, 0, 705, 600}, {703, 579}, true, false},
    {"1024x600", {1024, 600}, 1, Start::ManagerFirst, {58, 0, 705, 600}, {703, 579}, true, false},
    {"1280x720", {1280, 720}, 1, Start::ManagerFirst, {58, 0, 705, 720}, {703, 699}, true, false},
    {"1366x768", {1366, 768}, 1, Start::ManagerFirst, {58, 39, 691, 729}, {689, 708}, false, false},
    {"1024x768", {1024, 768}, 1, Start::ManagerFirst, {58, 39, 691, 729}, {689, 708}, false, false},
    {"1920x1080",
     {1920, 1080},
     1,
     Start::ManagerFirst,
     {58, 127, 691, 729},
     {689, 708},
     false,
     false},
    {"1920x1080@1.5",
     {1920, 1080},
     1.5,
     Start::ManagerFirst,
     {88, 1, 1056, 1079},
     {1054, 1058},
     true,
     false},
    {"1920x1080@2",
     {1920, 1080},
     2,
     Start::ManagerFirst,
     {117, 0, 1408, 1079},
     {1406, 1058},
     true,
     false},
    // Mapped unframed, fitting; framed later, it no longer fits.
    {"1280x720+later-manager",
     {1280, 720},
     1,
     Start::ManagerLater,
     {58, 0, 705, 720},
     {703, 699},
     true,
     false},
    // The design place lies under the panel.
    {"1920x1080+panel",
     {1920, 1080},
     1,
     Start::PanelOnTop,
     {58, 150, 691, 729},
     {689, 708},
     false,
     false},
};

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

TEST(Framed, WholeFrameOnTheScreenContentScrolledOnlyWhereItMustControlsPressed) {
    const QByteArray name = qgetenv("FRAMED_ROW");
    const Row* row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [&](const Row& r) { return name == r.name; });
    ASSERT_NE(row, std::end(kRows)) << "no row named '" << name.constData() << "'";
    const QScreen& screen = *QGuiApplication::primaryScreen();
    ASSERT_EQ(screen.geometry().size() * screen.devicePixelRatio(), row->screen);
    ASSERT_EQ(screen.devicePixelRatio(), row->scale);

    Manager manager;
    if (row->start != Start::ManagerLater) {
        ASSERT_NO_FATAL_FAILURE(manager.start());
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, kWaitMs));
    if (row->start == Start::ManagerLater) {
        ASSERT_NO_FATAL_FAILURE(manager.start());
    }

    // The frame the manager draws, once it has framed the window and the
    // window has taken its place; the top-level may be a new window by then.
    const auto framed = [&] {
        const WId id = face.window().window()->internalWinId();
        return id ? seen(static_cast<xcb_window_t>(id)) : Seen{};
    };
    const bool settled = QTest::qWaitFor(
        [&] { return framed().extents && framed().frame() == row->frame; }, kWaitMs);
    const Seen now = framed();
    EXPECT_TRUE(settled) << "frame " << now.frame() << ", want " << row->frame;
    const QRect screenRect(QPoint(0, 0), row->screen);
    EXPECT_TRUE(screenRect.contains(now.frame())) << "frame " << now.frame();
    EXPECT_EQ(now.client.size(), row->client) << "client area";
    if (row->start != Start::ManagerLater) {
        ASSERT_TRUE(first.client);
        EXPECT_EQ(*first.client, now.client) << "the first frame was elsewhere";
    }

    QWidget& shown = *face.window().window();
    auto* area = qobject_cast<QScrollArea*>(&shown);
    EXPECT_EQ(area && area->verticalScrollBar()->isVisible(), row->barBeside) << "bar beside";
    EXPECT_EQ(area && area->horizontalScrollBar()->isVisible(), row->barBelow) << "bar below";
    QString shot = QString::fromLatin1(name);
    shot.replace(QRegularExpression(QStringLiteral("[^0-9a-z]+")), QStringLiteral("-"));
    shown.grab().save(shotsDir() + QStringLiteral("/framed-%1.png").arg(shot));

    // Scrolled as a player would to bring each into view, then pressed.
    Form1& form = face.form();
    const auto press = [&](const forms::Control& control) {
        QWidget& widget = *face.widgetOf(control);
        if (area) area->ensureWidgetVisible(&widget);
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
