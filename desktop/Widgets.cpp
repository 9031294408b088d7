#include "desktop/Widgets.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "desktop/Fonts.h"
#include "desktop/Pixels.h"

namespace desktop {

namespace {

QString toQString(const std::u16string& s) { return QString::fromStdU16String(s); }

QColor toQColor(forms::Color c) { return QColor(c.r, c.g, c.b); }

// Every role set from the platform's palette, so nothing of the window's
// own fore colour reaches a control whose colours are "default". One palette
// per distinct pair of colours, shared by every control that shows it.
QPalette controlPalette(QPalette::ColorRole backRole, std::optional<forms::Color> back,
                        QPalette::ColorRole foreRole, std::optional<forms::Color> fore) {
    static const QPalette base = [] {
        QPalette p = QGuiApplication::palette();
        // Mark every role as the widget's own, else a child inherits the
        // roles its palette leaves unset from the window.
        for (int g = 0; g < QPalette::NColorGroups; ++g) {
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto group = static_cast<QPalette::ColorGroup>(g);
                const auto role = static_cast<QPalette::ColorRole>(r);
                p.setColor(group, role, p.color(group, role));
            }
        }
        return p;
    }();
    const auto code = [](std::optional<forms::Color> c) {
        return c ? (1 << 24) | (c->r << 16) | (c->g << 8) | c->b : 0;
    };
    using Key = std::tuple<int, int, int, int>;
    static std::map<Key, QPalette> made;
    const Key key{backRole, code(back), foreRole, code(fore)};
    auto it = made.find(key);
    if (it == made.end()) {
        QPalette p = base;
        if (back) p.setColor(backRole, toQColor(*back));
        if (fore) p.setColor(foreRole, toQColor(*fore));
        it = made.emplace(key, p).first;
    }
    return it->second;
}

constexpr int kFrame = 1;  // a single-line border, in pixels

}  // namespace

// --- clicks ---

void ClickArea::mousePressEvent(QMouseEvent* event) {
    down_.reset();
    if (event->button() == Qt::LeftButton) down_ = partAt(event->position().toPoint());
    pressed();
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent*) { down_.reset(); }

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const std::optional<std::size_t> down = std::exchange(down_, std::nullopt);
    // Released over the part it went down on.
    if (down && partRect(*down).contains(event->position().toPoint())) clicked(*down);
}

// --- labels ---

CaptionLabel::CaptionLabel(const forms::Label& control, QWidget* parent)
    : ClickArea(parent),
      control_(control),
      designFont_(toQFont(control.font(), false)),
      clearRight_(toPixels(control.rect()).width()) {
    setGeometry(toPixels(control.rect()));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(designFont_);
    setPalette(controlPalette(QPalette::Window, control_.backColor(), QPalette::WindowText,
                              control_.foreColor()));
    back_ = control_.backColor();
    fore_ = control_.foreColor();
    caption_ = toQString(control_.caption());
    refit();
    setVisible(control_.visible());
}

Qt::Alignment CaptionLabel::alignment() const {
    return control_.alignment() == forms::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

QRectF CaptionLabel::textArea() const {
    const int inset = control_.border() == forms::Border::Single ? kFrame : 0;
    QRect area = rect().adjusted(inset, inset, -inset, -inset);
    area.setRight(std::min(area.right(), clearRight_ - 1));
    return QRectF(area);
}

void CaptionLabel::setClearRight(int x) {
    if (x == clearRight_) return;
    clearRight_ = x;
    refit();
    update();
}

bool CaptionLabel::readsWhole() const {
    return caption_.isEmpty() ||
           desktop::readsWhole(font(), caption_, textArea().size(), alignment());
}

void CaptionLabel::refit() {
    setFont(fitted(designFont_, caption_, textArea().size(), alignment()));
    layout_.reset();
}

void CaptionLabel::sync() {
    bool changed = false;
    if (control_.backColor() != back_ || control_.foreColor() != fore_) {
        back_ = control_.backColor();
        fore_ = control_.foreColor();
        setPalette(controlPalette(QPalette::Window, back_, QPalette::WindowText, fore_));
        changed = true;
    }
    const QString caption = toQString(control_.caption());
    if (caption != caption_) {
        caption_ = caption;
        refit();
        changed = true;
    }
    setVisible(control_.visible());
    if (changed) update();
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (control_.border() == forms::Border::Single) {
        painter.setPen(QPen(Qt::black, kFrame));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (caption_.isEmpty()) return;
    const QRectF area = textArea();
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::WindowText));
    if (!layout_) {
        layout_ = std::make_unique<QTextLayout>(caption_, font());
        layOut(*layout_, area.width(), alignment());
    }
    layout_->draw(&painter, area.topLeft());
}

std::optional<std::size_t> CaptionLabel::partAt(QPoint p) const {
    return rect().contains(p) ? std::optional<std::size_t>(0) : std::nullopt;
}

void CaptionLabel::pressed() {
    if (onPress) onPress();
}

void CaptionLabel::clicked(std::size_t) {
    if (onClick) onClick();
}

// --- cells ---

CellsWidget::CellsWidget(std::vector<const forms::Label*> cells, const std::vector<int>& clearRight,
                         QWidget* parent)
    : ClickArea(parent) {
    QRect all;
    for (const forms::Label* c : cells) all |= toPixels(c->rect());
    setGeometry(all);
    setFocusPolicy(Qt::NoFocus);
    if (!cells.empty()) designFont_ = toQFont(cells.front()->font(), false);
    setFont(designFont_);
    cells_.reserve(cells.size());
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const forms::Label& c = *cells[k];
        Cell cell{&c, toPixels(c.rect()).translated(-all.topLeft()), {}, {}, designFont_, {}};
        const int inset = c.border() == forms::Border::Single ? kFrame : 0;
        QRect area = QRect(QPoint(0, 0), cell.rect.size()).adjusted(inset, inset, -inset, -inset);
        area.setRight(std::min(area.right(), clearRight[k] - 1));
        cell.textArea = QRectF(area);
        cells_.push_back(std::move(cell));
        sync(k);
    }
}

void CellsWidget::sync(std::size_t k) {
    Cell& cell = cells_[k];
    const QString caption = toQString(cell.control->caption());
    if (caption != cell.caption) {
        cell.caption = caption;
        const Qt::Alignment align =
            cell.control->alignment() == forms::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
        cell.font = fitted(designFont_, caption, cell.textArea.size(), align);
        cell.layout.reset();
    }
    update(cell.rect);
}

std::optional<std::size_t> CellsWidget::cellAt(QPoint p) const {
    for (std::size_t k = cells_.size(); k-- > 0;) {
        if (cells_[k].control->visible() && cells_[k].rect.contains(p)) return k;
    }
    return std::nullopt;
}

void CellsWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QPalette& platform = QGuiApplication::palette();
    for (Cell& cell : cells_) {
        const forms::Label& c = *cell.control;
        if (!c.visible() || !event->rect().intersects(cell.rect)) continue;
        painter.save();
        painter.translate(cell.rect.topLeft());
        const QRect own(QPoint(0, 0), cell.rect.size());
        const auto back = c.backColor();
        painter.fillRect(own, back ? toQColor(*back) : platform.color(QPalette::Window));
        if (c.border() == forms::Border::Single) {
            painter.setPen(QPen(Qt::black, kFrame));
            painter.drawRect(QRectF(own).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        if (!cell.caption.isEmpty()) {
            painter.setClipRect(cell.textArea);
            const auto fore = c.foreColor();
            painter.setPen(fore ? toQColor(*fore) : platform.color(QPalette::WindowText));
            if (!cell.layout) {
                cell.layout = std::make_unique<QTextLayout>(cell.caption, cell.font);
                layOut(*cell.layout, cell.textArea.width(),
                       c.alignment() == forms::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
            }
            cell.layout->draw(&painter, cell.textArea.topLeft());
        }
        painter.restore();
    }
}

void CellsWidget::clicked(std::size_t k) {
    if (onClick) onClick(k);
}

// --- text boxes ---

TextBoxWidget::TextBoxWidget(forms::TextBox& control, QWidget* parent)
    : QLineEdit(parent), control_(control) {
    setGeometry(toPixels(control.rect()));
    setFont(toQFont(control.font()));
    setAlignment((control.alignment() == forms::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                 Qt::AlignVCenter);
    setFocusPolicy(Qt::StrongFocus);
    // A player may type any character here: let Qt find a font for it.
    // Typing writes the control; the control's own echo finds the same text
    // and leaves the widget alone.
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString& text) { control_.setText(text.toStdU16String()); });
    sync();
}

void TextBoxWidget::sync() {
    setPalette(
        controlPalette(QPalette::Base, control_.backColor(), QPalette::Text, control_.foreColor()));
    const QString text = toQString(control_.text());
    if (text != this->text()) setText(text);
    setVisible(control_.visible());
}

// --- buttons ---

ButtonWidget::ButtonWidget(const forms::CommandButton& control, QWidget* parent)
    : QPushButton(parent), control_(control) {
    setGeometry(toPixels(control.rect()));
    setFont(toQFont(control.font(), false));
    setFocusPolicy(Qt::StrongFocus);
    // Enter and keypad Enter press a focused button, as Space does.
    setAutoDefault(true);
    sync();
}

void ButtonWidget::sync() {
    setPalette(controlPalette(QPalette::Button, control_.backColor(), QPalette::ButtonText,
                              control_.foreColor()));
    setText(toQString(control_.caption()));
    setVisible(control_.visible());
}

// --- bars ---

BarWidget::BarWidget(const forms::PictureBox& control, QWidget* parent)
    : QWidget(parent), control_(control) {
    setGeometry(toPixels(control.rect()));
    // Painted by hand, not filled as an opaque widget: the cells beneath then
    // keep a plain rectangle to paint, which the raster engine clips cheaply.
    // Picture boxes take part in the keyboard order although they show no focus.
    setFocusPolicy(Qt::TabFocus);
    sync();
}

void BarWidget::sync() {
    // No colour of its own until set: the platform's face colour.
    setPalette(
        controlPalette(QPalette::Window, control_.backColor(), QPalette::WindowText, std::nullopt));
    update();
}

void BarWidget::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), palette().color(QPalette::Window));
}

}  // namespace desktop
