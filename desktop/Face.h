#pragma once
// The desktop face of Form1: one window, one widget per control, each kept
// in step with its control; mouse, buttons and the timer drive the handlers.
#include <QTimer>
#include <QWidget>
#include <memory>
#include <unordered_map>
#include <vector>

#include "board/Form1.h"
#include "desktop/DesktopSystem.h"

namespace desktop {

class PlacedWindow;

// Name, version, style, font and icon of the application; call once the
// QApplication exists, before the first Face.
void prepareApplication();

class Face {
public:
    // Builds the window and runs the load handler; does not show it.
    Face();
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // Shows the window at its design place, fitted to the screen, with the
    // keyboard focus on the first control of the keyboard order.
    void show();

    Form1& form() { return form_; }
    // The window's client area, held in the top-level scroll area
    // window().window().
    QWidget& window() { return *window_; }
    // The widget that draws `control`: its own, or for a grid cell the one
    // widget that draws every cell.
    QWidget* widgetOf(const forms::Control& control) const;
    // Where `control` is drawn, in the window's coordinates.
    QRect placeOf(const forms::Control& control) const;
    // The control a click at `p` (window coordinates) reaches: the topmost
    // one shown there, or none.
    const forms::Control* controlAt(QPoint p) const;
    const QTimer& timer() const { return timer_; }
    // Whether the window was first shown with its frame known (see
    // PlacedWindow::firstFrameKnown).
    bool firstFrameKnown() const;

private:
    using Stack = std::vector<forms::Control*>;
    void build();
    void setUpWindow();
    void attachWidgets();
    void attachCells(const Stack& stack);
    // Makes the widget that draws `control`, names it after the control and
    // keeps it in step with the control.
    template <class W, class C>
    W* attach(C& control);
    // The widget of the control at place k of the stacking order.
    void attachStacked(forms::Label& label, const Stack& stack, std::size_t k);
    void attachStacked(forms::TextBox& box, const Stack& stack, std::size_t k);
    void attachStacked(forms::CommandButton& button, const Stack& stack, std::size_t k);
    void attachStacked(forms::PictureBox& bar, const Stack& stack, std::size_t k);
    void bindTiles();
    void bindButtons();
    void setTabOrder();
    int clearRightOf(const Stack& stack, std::size_t k) const;
    void bindTimer();

    DesktopSystem system_;
    Form1 form_;
    QTimer timer_;
    std::unique_ptr<QWidget> window_;
    // Keeps the window, with its frame, on its screen.
    std::unique_ptr<PlacedWindow> placed_;
    std::unordered_map<const forms::Control*, QWidget*> widgets_;
    // Both layers of the grid, answer layer below the play layer.
    class CellsWidget* cells_ = nullptr;
    std::unordered_map<const forms::Control*, std::size_t> cellIndex_;
};

}  // namespace desktop
