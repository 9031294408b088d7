// What a player's mouse, keyboard and the clock reach through the window.
#include <QApplication>
#include <QLineEdit>
#include <functional>

#include "Helpers.h"
#include "desktop/ControlNames.h"

using Mouse = ShownFace;

namespace {
// These RGB values match the board's grey and white cell colours.
constexpr forms::Color kGrey{192, 192, 192};
constexpr forms::Color kWhite{255, 255, 255};
}  // namespace

// Label16_Click copies the tile that MouseDown recorded, so the selection
// box shows which tile the handlers saw and in which order they ran.
TEST_F(Mouse, TilePressRaisesMouseDownThenReleaseRaisesClick) {
    // The eight characters repeat across nine tiles, so tile 8 shows 猿 again; tile 3 shows か.
    const std::u16string chars = u"猿も木から落ちる";
    for (std::size_t k = 0; k < 9; ++k)
        form.Label16[k].setCaption(chars.substr(k % chars.size(), 1));

    struct Case {
        const char* what;
        int pressOn, releaseOn;
        Qt::MouseButton button;
        // The press alone sets sentaku, so the value checked after the press and after the release
        // is the same.
        int sentaku;                // after the press and after the release
        const char16_t* selection;  // after the release
    };
    const Case cases[] = {
        {"press and release on tile 3", 3, 3, Qt::LeftButton, 3, u"か"},
        {"release over another tile: no click", 5, 7, Qt::LeftButton, 5, u""},
        {"right button: mouse-down only", 6, 6, Qt::RightButton, 6, u""},
        {"first tile", 0, 0, Qt::LeftButton, 0, u"猿"},
    };
    for (const Case& c : cases) {
        // The selection is cleared so an empty caption proves that this case's click did not fire.
        form.Label17.setCaption(u"");
        const QPoint press = centreOf(form.Label16[c.pressOn]);
        QTest::mousePress(handle(), c.button, {}, press);
        EXPECT_EQ(form.sentaku, c.sentaku) << c.what;
        EXPECT_EQ(form.Label17.caption(), u"") << c.what << ": click before release";
        // Moving first lets the window see the pointer over the release tile, so a release over a
        // different tile gives no click.
        QTest::mouseMove(handle(), centreOf(form.Label16[c.releaseOn]));
        QTest::mouseRelease(handle(), c.button, {}, centreOf(form.Label16[c.releaseOn]));
        EXPECT_EQ(form.sentaku, c.sentaku) << c.what;
        EXPECT_EQ(form.Label17.caption(), c.selection) << c.what;
    }
}

TEST_F(Mouse, CellClickReachesTheCellUnderThePointer) {
    for (int i : {0, 8, 30, 72, 80}) {
        // Every answer is 木, every cell is blank and grey, and 木 is selected. Any click is
        // therefore a right pick, and only the clicked cell may fill.
        for (int k = 0; k < 81; ++k) {
            form.Label18[k].setCaption(u"木");
            form.Label19[k].setCaption(u"");
            form.Label19[k].setBackColor(kGrey);
        }
        form.Label17.setCaption(u"木");
        clickAt(centreOf(form.Label19[i]));
        for (int k = 0; k < 81; ++k) {
            EXPECT_EQ(form.Label19[k].caption(), k == i ? u"木" : u"")
                << "clicked " << desktop::controlName(form, form.Label19[i]) << ", "
                << desktop::controlName(form, form.Label19[k]);
        }
        EXPECT_EQ(form.Label19[i].backColor(), kWhite);
        EXPECT_EQ(form.otetsuki, 0);
    }
}

// A fast second click on a filled cell would otherwise count as a miss.
TEST_F(Mouse, DoubleClickOnACellIsOneClick) {
    for (int k = 0; k < 81; ++k) {
        form.Label18[k].setCaption(u"木");
        form.Label19[k].setBackColor(kGrey);
    }
    form.Label17.setCaption(u"木");
    // The second press of the double click lands on a cell the first press has just filled.
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, centreOf(form.Label19[40]));
    EXPECT_EQ(form.Label19[40].caption(), u"木");
    EXPECT_EQ(form.otetsuki, 0);
}

// A click through the window, Space, Enter and keypad Enter on the focused
// button each press it.
TEST(Buttons, ClickOrKeyOnTheFocusedButtonReachesTheHandler) {
    struct Case {
        const char* what;
        // A pointer to member lets one table cover every button on a freshly built form.
        forms::CommandButton Form1::*button;
        std::function<bool(Form1&)> done;
    };
    // From "1", a step of +1 gives "2", +10 gives "11", and both −1 and −10 wrap to "100".
    const Case cases[] = {
        {"Command3 +1", &Form1::Command3, [](Form1& f) { return f.Text1.text() == u"2"; }},
        {"Command4 -1 wraps", &Form1::Command4, [](Form1& f) { return f.Text1.text() == u"100"; }},
        {"Command5 +10", &Form1::Command5, [](Form1& f) { return f.Text1.text() == u"11"; }},
        {"Command6 -10 wraps", &Form1::Command6, [](Form1& f) { return f.Text1.text() == u"100"; }},
        {"Command9 reading", &Form1::Command9, [](Form1& f) { return !f.Label20.visible(); }},
        {"Command8 how-to-play", &Form1::Command8, [](Form1& f) { return !f.Label11.visible(); }},
        {"Command10 explanation", &Form1::Command10,
         [](Form1& f) { return f.Label21.visible() && !f.Command8.visible(); }},
        {"Command2 answer", &Form1::Command2,
         [](Form1& f) { return f.otetsuki > 0 && !f.Label19[1].visible(); }},
        // A number box that holds no problem number: only the status line answers.
        {"Command1 set problem", &Form1::Command1,
         [](Form1& f) {
             return f.Label3.caption() == u"問題番号は１から１００までの数字を入れてください。" &&
                    f.Text2.text().empty();
         }},
    };
    struct Way {
        const char* what;
        Qt::Key key;  // Qt::Key_unknown: a mouse click
        Qt::KeyboardModifiers modifiers;
    };
    const Way ways[] = {
        {"click", Qt::Key_unknown, {}},
        {"Space", Qt::Key_Space, {}},
        {"Enter", Qt::Key_Return, {}},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const Way& way : ways) {
        for (const Case& c : cases) {
            desktop::Face face;
            // Command1 gets "0", which it refuses; every stepping case starts from "1".
            face.form().Text1.setText(c.button == &Form1::Command1 ? u"0" : u"1");
            face.show();
            // Keys only reach a focused widget, so the window must be active first.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&face.window(), kWaitMs));
            QWidget* button = face.widgetOf(face.form().*c.button);
            if (way.key == Qt::Key_unknown) {
                QTest::mouseClick(face.window().window()->windowHandle(), Qt::LeftButton, {},
                                  button->geometry().center());
            } else {
                // Focus goes to the button, and the key is sent to the window, as a real key press
                // would be.
                button->setFocus();
                QTest::keyClick(face.window().window()->windowHandle(), way.key, way.modifiers);
            }
            EXPECT_TRUE(c.done(face.form())) << way.what << ": " << c.what;
        }
    }
}

TEST(Clock, TimerIntervalStartsAndStopsTheTicks) {
    desktop::Face face;
    Form1& form = face.form();
    // The load handler stopped the clock before its design interval could run.
    EXPECT_FALSE(face.timer().isActive());

    form.Timer1.setInterval(1000);
    EXPECT_TRUE(face.timer().isActive());
    EXPECT_EQ(face.timer().interval(), 1000);
    form.Timer1.setInterval(0);
    EXPECT_FALSE(face.timer().isActive());

    // Ticks run the tick handler, and its time text reaches the time box.
    form.jikan = 0;
    // A 5 ms interval lets two ticks arrive quickly; the wait ends as soon as jikan reaches 2.
    form.Timer1.setInterval(5);
    ASSERT_TRUE(QTest::qWaitFor([&form] { return form.jikan >= 2; }, kWaitMs)) << form.jikan;
    form.Timer1.setInterval(0);
    const int stoppedAt = form.jikan;
    EXPECT_EQ(static_cast<QLineEdit*>(face.widgetOf(form.Text3))->text(),
              QString::fromStdU16String(form.jikanmoji));
    // A stopped clock has no tick left to deliver.
    QCoreApplication::processEvents();
    EXPECT_FALSE(face.timer().isActive());
    EXPECT_EQ(form.jikan, stoppedAt);
}

using Keyboard = ShownFace;

TEST_F(Keyboard, FocusStartsOnCommand1AndTabFollowsTheKeyboardOrder) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&face.window(), kWaitMs));
    const std::vector<forms::Control*> order = form.tabOrder();
    ASSERT_EQ(order.front(), &form.Command1);
    // Running to order.size() inclusive makes the last Tab wrap back to Command1.
    for (std::size_t k = 0; k <= order.size(); ++k) {
        const forms::Control& expected = *order[k % order.size()];
        EXPECT_EQ(QApplication::focusWidget(), face.widgetOf(expected)) << "step " << k;
        QTest::keyClick(&face.window(), Qt::Key_Tab);
    }
}

TEST_F(Keyboard, TypingWritesTheNumberBoxAndWritesShowInIt) {
    auto* box = static_cast<QLineEdit*>(face.widgetOf(form.Text1));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("42"));
    EXPECT_EQ(form.Text1.text(), u"42");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(form.Text1.text(), u"4");

    // A write from the form side must show up in the widget, full-width digits included.
    form.Text1.setText(u"１００");
    EXPECT_EQ(box->text(), QStringLiteral("１００"));
}

TEST_F(Keyboard, EnterInTheNumberBoxDoesNothing) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&face.window(), kWaitMs));
    form.Text1.setText(u"0");
    QWidget* box = face.widgetOf(form.Text1);
    box->setFocus();
    // Both the main Enter key and keypad Enter are tried with the box focused.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Return, Qt::KeyboardModifiers{}},
          std::pair{Qt::Key_Enter, Qt::KeyboardModifiers{Qt::KeypadModifier}}}) {
        QTest::keyClick(handle(), key, modifiers);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(form.Text1.text(), u"0");
        // Had Command1 run on "0", the status would show the refusal text, so an empty status
        // proves no set-up happened.
        EXPECT_EQ(form.Label3.caption(), u"") << "no set-up ran";
        EXPECT_EQ(form.Text2.text(), u"");
        EXPECT_TRUE(form.Label11.visible());
        EXPECT_TRUE(form.Label20.visible());
    }
}
