#pragma once
// The desktop face of Form1: one window, one widget per control, each kept
// in step with its control; mouse, buttons and the timer drive the handlers.
#include <QScrollArea>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <unordered_map>

#include "board/Form1.h"
#include "desktop/DesktopSystem.h"

namespace desktop {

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
    // The window's client area; on a screen too small for it, held in a
    // scroll area, which is then window().window().
    QWidget& window() { return *window_; }
    QWidget* widgetOf(const forms::Control& control) const;
    const QTimer& timer() const { return timer_; }

private:
    void build();
    QWidget* makeWidget(forms::Control& control);
    void keepCaptionClear(const std::vector<forms::Control*>& stack, std::size_t k) const;
    void makeAnswerLayer() const;
    bool isAnswerCell(const forms::Control* c) const;
    void bindTimer();

    DesktopSystem system_;
    Form1 form_;
    QTimer timer_;
    std::unique_ptr<QWidget> window_;
    // Holds the window on a screen too small for it.
    std::unique_ptr<QScrollArea> scroller_;
    // The answer layer lies wholly under the play layer until a play cell is
    // hidden (set-up, reveal): its widgets are made then, or when asked for.
    mutable std::unordered_map<const forms::Control*, QWidget*> widgets_;
    mutable bool answerLayerMade_ = false;
};

}  // namespace desktop
