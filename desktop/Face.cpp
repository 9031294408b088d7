#include "desktop/Face.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <algorithm>

#include "desktop/ButtonStyle.h"
#include "desktop/ControlNames.h"
#include "desktop/Fonts.h"
#include "desktop/Icon.h"
#include "desktop/Pixels.h"
#include "desktop/Placement.h"
#include "desktop/Version.h"
#include "desktop/Widgets.h"

namespace desktop {

void prepareApplication() {
    // The window class (WM_CLASS) is the application's name: an X property
    // in Latin-1, so the internal name, not the Japanese product name, which
    // the desktop entry and the metainfo carry.
    QApplication::setApplicationName(QString::fromLatin1(kInternalName));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kInternalName));
    // Buttons show their back colour only in a style that paints the palette.
    QApplication::setStyle(new ButtonStyle);
    // A widget with no font of its own takes the window's.
    QApplication::setFont(toQFont(Form1::kFont));
    QApplication::setWindowIcon(programIcon());
}

Face::Face() : form_(system_), window_(std::make_unique<QWidget>()) {
    build();
    bindTimer();
    form_.Form_Load();
}

Face::~Face() {
    // The window is the face's own, not the scroll area's.
    placed_.reset();
    // The controls outlive the widgets; no late change may reach them.
    for (forms::Control* c : form_.stackingOrder()) c->setListener(nullptr);
    form_.Timer1.setListener(nullptr);
}

QWidget* Face::widgetOf(const forms::Control& control) const {
    const auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

QRect Face::placeOf(const forms::Control& control) const {
    const auto cell = cellIndex_.find(&control);
    if (cell != cellIndex_.end()) return cells_->cellRect(cell->second).translated(cells_->pos());
    const QWidget* w = widgetOf(control);
    return w ? w->geometry() : QRect();
}

const forms::Control* Face::controlAt(QPoint p) const {
    const QWidget* hit = window_->childAt(p);
    if (!hit) return nullptr;
    if (hit == cells_) {
        const auto k = cells_->cellAt(p - cells_->pos());
        return k ? &cells_->cellControl(*k) : nullptr;
    }
    for (const auto& [control, widget] : widgets_) {
        if (widget == hit) return control;
    }
    return nullptr;
}

void Face::build() {
    setUpWindow();
    // Once the window has its size and title, before its controls: it asks
    // the window manager about the frame, which answers while they are made.
    placed_ = std::make_unique<PlacedWindow>(*window_,
                                             QPoint(Form1::kLeft, Form1::kTop) / kTwipsPerPixel);
    // A text box lays out its empty text in the font it inherits as it is
    // made: lend the application and the window a font the boxes use until
    // they are made, or the brush face's file would be opened at every start
    // for nothing.
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(toQFont(form_.Text1.font()));
    window_->setFont(toQFont(form_.Text1.font()));
    attachWidgets();
    QApplication::setFont(applicationFont);
    window_->setFont(toQFont(Form1::kFont));
    bindTiles();
    bindButtons();
    setTabOrder();
}

void Face::setUpWindow() {
    QWidget& w = *window_;
    w.setWindowTitle(QString::fromStdU16String(Form1::kCaption));
    w.setWindowIcon(QApplication::windowIcon());
    w.setFixedSize(Form1::kClientWidth / kTwipsPerPixel, Form1::kClientHeight / kTwipsPerPixel);
    QPalette own = QGuiApplication::palette();
    own.setColor(QPalette::WindowText,
                 QColor(Form1::kForeColor.r, Form1::kForeColor.g, Form1::kForeColor.b));
    w.setPalette(own);
}

// Created bottom to top: a later sibling lies above an earlier one.
void Face::attachWidgets() {
    const Stack stack = form_.stackingOrder();
    attachCells(stack);
    std::size_t k = 0;  // the control's place in `stack`
    form_.forEachStacked([&](auto& control) { attachStacked(control, stack, k++); });
}

// The grid's two layers lie at the bottom of the stack, answer layer first,
// and are drawn by one widget: cell k is stack entry k.
void Face::attachCells(const Stack& stack) {
    Form1& f = form_;
    const std::size_t answers = f.Label18.size();
    std::vector<const forms::Label*> cells;
    std::vector<int> cellClear;
    for (std::size_t k = 0; k < answers + f.Label19.size(); ++k) {
        forms::Label& cell = k < answers ? f.Label18[k] : f.Label19[k - answers];
        cellIndex_.emplace(&cell, k);
        cells.push_back(&cell);
        cellClear.push_back(clearRightOf(stack, k));
        cell.setListener([this, k] { cells_->sync(k); });
    }
    cells_ = new CellsWidget(cells, cellClear, window_.get());
    cells_->setObjectName(QStringLiteral("Label18_Label19"));
    for (const auto& entry : cellIndex_) widgets_.emplace(entry.first, cells_);
    cells_->onClick = [&f, answers](std::size_t k) {
        // Only the play layer answers a click.
        if (k >= answers) f.Label19_Click(static_cast<int>(k - answers));
    };
}

template <class W, class C>
W* Face::attach(C& control) {
    auto* widget = new W(control, window_.get());
    widget->setObjectName(QString::fromStdString(controlName(form_, control)));
    widgets_.emplace(&control, widget);
    control.setListener([widget] { widget->sync(); });
    return widget;
}

void Face::attachStacked(forms::Label& label, const Stack& stack, std::size_t k) {
    if (cellIndex_.count(&label)) return;  // drawn by the cells widget
    attach<CaptionLabel>(label)->setClearRight(clearRightOf(stack, k));
}

void Face::attachStacked(forms::TextBox& box, const Stack&, std::size_t) {
    attach<TextBoxWidget>(box);
}

void Face::attachStacked(forms::CommandButton& button, const Stack&, std::size_t) {
    attach<ButtonWidget>(button);
}

void Face::attachStacked(forms::PictureBox& bar, const Stack&, std::size_t) {
    attach<BarWidget>(bar);
}

void Face::bindTiles() {
    Form1& f = form_;
    for (int i = 0; i < static_cast<int>(f.Label16.size()); ++i) {
        auto* tile = static_cast<CaptionLabel*>(widgetOf(f.Label16[i]));
        tile->onPress = [&f, i] { f.Label16_MouseDown(i); };
        tile->onClick = [&f, i] { f.Label16_Click(i); };
    }
}

void Face::bindButtons() {
    Form1& f = form_;
    const std::pair<forms::CommandButton*, void (Form1::*)()> buttons[] = {
        {&f.Command1, &Form1::Command1_Click}, {&f.Command2, &Form1::Command2_Click},
        {&f.Command3, &Form1::Command3_Click}, {&f.Command4, &Form1::Command4_Click},
        {&f.Command5, &Form1::Command5_Click}, {&f.Command6, &Form1::Command6_Click},
        {&f.Command7, &Form1::Command7_Click}, {&f.Command8, &Form1::Command8_Click},
        {&f.Command9, &Form1::Command9_Click}, {&f.Command10, &Form1::Command10_Click},
    };
    for (const auto& [control, handler] : buttons) {
        auto* b = static_cast<QPushButton*>(widgetOf(*control));
        QObject::connect(b, &QPushButton::clicked, b, [&f, h = handler] { (f.*h)(); });
    }
}

void Face::setTabOrder() {
    const std::vector<forms::Control*> order = form_.tabOrder();
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(widgetOf(*order[k - 1]), widgetOf(*order[k]));
}

int Face::clearRightOf(const Stack& stack, std::size_t k) const {
    // A control shown above a label's right end, such as the stepping
    // buttons beside "第　　　　問", would hide the end of its caption.
    const QRect l = toPixels(stack[k]->rect());
    int clear = l.width();
    for (std::size_t above = k + 1; above < stack.size(); ++above) {
        const auto* shown = dynamic_cast<forms::VisualControl*>(stack[above]);
        if (shown && !shown->visible()) continue;
        const QRect a = toPixels(stack[above]->rect());
        const QRect both = a.intersected(l);
        // A neighbour that only grazes the label's edge hides no text.
        if (both.height() * 2 >= l.height() && a.left() > l.left() && a.right() >= l.right())
            clear = std::min(clear, a.left() - l.left());
    }
    return clear;
}

void Face::bindTimer() {
    // An interval of 0 stops the clock: a QTimer started at 0 would fire on
    // every pass of the event loop.
    timer_.setTimerType(Qt::CoarseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { form_.Timer1_Timer(); });
    form_.Timer1.setListener([this] {
        const int ms = form_.Timer1.interval();
        if (ms > 0)
            timer_.start(ms);
        else
            timer_.stop();
    });
}

bool Face::firstFrameKnown() const { return placed_->firstFrameKnown(); }

void Face::show() {
    placed_->show();
    const std::vector<forms::Control*> order = form_.tabOrder();
    if (!order.empty()) widgetOf(*order.front())->setFocus(Qt::OtherFocusReason);
}

}  // namespace desktop
