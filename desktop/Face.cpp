#include "desktop/Face.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyleFactory>
#include <algorithm>

#include "desktop/Fonts.h"
#include "desktop/Icon.h"
#include "desktop/Version.h"
#include "desktop/Widgets.h"

namespace desktop {

void prepareApplication() {
    QApplication::setApplicationName(QString::fromUtf16(kProductName));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kInternalName));
    // Buttons show their back colour only in a style that paints the palette.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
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
    // The controls outlive the widgets; no late change may reach them.
    for (forms::Control* c : form_.stackingOrder()) c->setListener(nullptr);
    form_.Timer1.setListener(nullptr);
}

QWidget* Face::widgetOf(const forms::Control& control) const {
    const auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

void Face::build() {
    QWidget& w = *window_;
    w.setWindowTitle(QString::fromStdU16String(Form1::kCaption));
    w.setWindowIcon(QApplication::windowIcon());
    w.setFixedSize(Form1::kClientWidth / kTwipsPerPixel, Form1::kClientHeight / kTwipsPerPixel);
    w.move(Form1::kLeft / kTwipsPerPixel, Form1::kTop / kTwipsPerPixel);
    w.setFont(toQFont(Form1::kFont));
    QPalette own = QGuiApplication::palette();
    own.setColor(QPalette::WindowText, QColor(Form1::kForeColor.r, Form1::kForeColor.g,
                                              Form1::kForeColor.b));
    w.setPalette(own);

    // Created bottom to top: a later sibling lies above an earlier one.
    for (forms::Control* c : form_.stackingOrder()) {
        QWidget* widget = nullptr;
        if (auto* label = dynamic_cast<forms::Label*>(c)) {
            auto* l = new CaptionLabel(*label, &w);
            label->setListener([l] { l->sync(); });
            widget = l;
        } else if (auto* box = dynamic_cast<forms::TextBox*>(c)) {
            auto* t = new TextBoxWidget(*box, &w);
            box->setListener([t] { t->sync(); });
            widget = t;
        } else if (auto* button = dynamic_cast<forms::CommandButton*>(c)) {
            auto* b = new ButtonWidget(*button, &w);
            button->setListener([b] { b->sync(); });
            widget = b;
        } else if (auto* picture = dynamic_cast<forms::PictureBox*>(c)) {
            auto* p = new BarWidget(*picture, &w);
            picture->setListener([p] { p->sync(); });
            widget = p;
        }
        if (widget) widgets_.emplace(c, widget);
    }

    keepCaptionsClear();

    Form1& f = form_;
    for (int i = 0; i < static_cast<int>(f.Label16.size()); ++i) {
        auto* tile = static_cast<CaptionLabel*>(widgetOf(f.Label16[i]));
        tile->onPress = [&f, i] { f.Label16_MouseDown(i); };
        tile->onClick = [&f, i] { f.Label16_Click(i); };
    }
    for (int i = 0; i < static_cast<int>(f.Label19.size()); ++i) {
        auto* cell = static_cast<CaptionLabel*>(widgetOf(f.Label19[i]));
        cell->onClick = [&f, i] { f.Label19_Click(i); };
    }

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

    const std::vector<forms::Control*> order = form_.tabOrder();
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(widgetOf(*order[k - 1]), widgetOf(*order[k]));
}

void Face::keepCaptionsClear() {
    // A control shown above a label's right end, such as the stepping
    // buttons beside "第　　　　問", would hide the end of its caption.
    const std::vector<forms::Control*> stack = form_.stackingOrder();
    for (std::size_t k = 0; k < stack.size(); ++k) {
        auto* label = dynamic_cast<forms::Label*>(stack[k]);
        if (!label) continue;
        const QRect l = toPixels(label->rect());
        int clear = l.width();
        for (std::size_t above = k + 1; above < stack.size(); ++above) {
            const auto* shown = dynamic_cast<forms::VisualControl*>(stack[above]);
            if (shown && !shown->visible()) continue;
            const QRect a = toPixels(stack[above]->rect());
            const QRect both = a.intersected(l);
            // A neighbour that only grazes the label's edge hides no text.
            if (both.height() * 2 >= l.height() && a.left() > l.left() &&
                a.right() >= l.right())
                clear = std::min(clear, a.left() - l.left());
        }
        static_cast<CaptionLabel*>(widgetOf(*label))->setClearRight(clear);
    }
}

void Face::bindTimer() {
    // An interval of 0 stops the clock: a QTimer started at 0 would fire on
    // every pass of the event loop.
    timer_.setTimerType(Qt::CoarseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { form_.Timer1_Timer(); });
    form_.Timer1.setListener([this] {
        const int ms = form_.Timer1.interval();
        if (ms > 0)
            timer_.start(ms);
        else
            timer_.stop();
    });
}

void Face::show() {
    window_->show();
    const std::vector<forms::Control*> order = form_.tabOrder();
    if (!order.empty()) widgetOf(*order.front())->setFocus(Qt::OtherFocusReason);
}

}  // namespace desktop
