/*
 * Builds the Qt widgets that stand for forms controls and keeps them in step with their controls.
 * Each widget's sync() pulls its control's colours, text and visibility. Palettes come from
 * controlPalette(), which builds each distinct colour pair once and caches it. Labels are drawn
 * through LabelDrawing, which narrows the font to fit the text area and keeps the laid-out caption
 * until the caption, font or area changes. ClickArea turns a press and release into a click on one
 * part, using the partAt() and partRect() that each subclass supplies.
 */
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
    // Built once, on the first call, from the application palette as it stands then; a palette the
    // platform changes later does not reach it.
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
    // A set colour gets bit 24, so black (0,0,0) codes as 0x1000000 and never collides with
    // "unset", which codes as 0; red (255,0,0) codes as 0x1FF0000.
    const auto code = [](std::optional<forms::Color> c) {
        return c ? (1 << 24) | (c->r << 16) | (c->g << 8) | c->b : 0;
    };
    using Key = std::tuple<int, int, int, int>;
    // Never pruned: it grows by one entry for each distinct pair of roles and colours asked for.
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
    // Cleared first, so a press of another button, or a press off every part, drops any click
    // still pending.
    down_.reset();
    if (event->button() == Qt::LeftButton) down_ = partAt(event->position().toPoint());
    // Runs for every press, whichever button, after the part has been judged.
    pressed();
}

// The second press of a double click clears the pending part, so its release makes no second
// click.
void ClickArea::mouseDoubleClickEvent(QMouseEvent*) { down_.reset(); }

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Cleared whether or not the release lands on the part, so one press yields at most one click.
    const std::optional<std::size_t> down = std::exchange(down_, std::nullopt);
    // Released over the part it went down on.
    if (down && partRect(*down).contains(event->position().toPoint())) clicked(*down);
}

// --- labels ---

namespace {
Qt::Alignment toQt(forms::Align align) {
    return align == forms::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}
}  // namespace

LabelDrawing::LabelDrawing(const forms::Label& control)
    : control_(&control),
      size_(toPixels(control.rect()).size()),
      clearRight_(size_.width()),
      designFont_(toQFont(control.font(), false)),
      font_(designFont_) {}

QRectF LabelDrawing::textArea() const {
    // A single border takes one pixel from each side of the text area.
    const int inset = control_->border() == forms::Border::Single ? kFrame : 0;
    QRect area = QRect(QPoint(0, 0), size_).adjusted(inset, inset, -inset, -inset);
    // Keeps the text left of clearRight_: for a label 100 wide with a border, the area runs from 1
    // to 98; with clearRight_ 80 its right edge becomes 79.
    area.setRight(std::min(area.right(), clearRight_ - 1));
    return QRectF(area);
}

void LabelDrawing::refit() {
    // Drops the layout so the next paint lays out the caption again, in the new font and width.
    font_ = fitted(designFont_, caption_, textArea().size(), toQt(control_->alignment()));
    layout_.reset();
}

bool LabelDrawing::takeCaption() {
    const QString caption = toQString(control_->caption());
    // An unchanged caption returns at once, without refitting.
    if (caption == caption_) return false;
    caption_ = caption;
    refit();
    return true;
}

void LabelDrawing::setClearRight(int x) {
    // An unchanged edge skips the refit and keeps the cached layout.
    if (x == clearRight_) return;
    clearRight_ = x;
    refit();
}

bool LabelDrawing::readsWhole() const {
    // An empty caption always counts as whole.
    return caption_.isEmpty() ||
           desktop::readsWhole(font_, caption_, textArea().size(), toQt(control_->alignment()));
}

void LabelDrawing::paint(QPainter& painter, const QColor& back, const QColor& fore) {
    const QRect own(QPoint(0, 0), size_);
    painter.fillRect(own, back);
    if (control_->border() == forms::Border::Single) {
        painter.setPen(QPen(Qt::black, kFrame));
        // The half-pixel inset puts the one-pixel pen on the outermost row and column of pixels.
        painter.drawRect(QRectF(own).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (caption_.isEmpty()) return;
    const QRectF area = textArea();
    // Lines that wrap past the text area are cut off here. The clip stays on the painter, so
    // CellsWidget saves and restores around each cell.
    painter.setClipRect(area);
    painter.setPen(fore);
    // The layout is built lazily, at the first paint after a refit.
    if (!layout_) {
        layout_ = std::make_unique<QTextLayout>(caption_, font_);
        layOut(*layout_, area.width(), toQt(control_->alignment()));
    }
    layout_->draw(&painter, area.topLeft());
}

CaptionLabel::CaptionLabel(const forms::Label& control, QWidget* parent)
    : ClickArea(parent), drawing_(control) {
    setGeometry(toPixels(control.rect()));
    setFocusPolicy(Qt::NoFocus);
    // The paint fills the whole widget first, so Qt need not clear the background behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    back_ = control.backColor();
    fore_ = control.foreColor();
    setPalette(controlPalette(QPalette::Window, back_, QPalette::WindowText, fore_));
    // Must come before setFont: font_ holds the fitted font only after takeCaption() has refitted.
    drawing_.takeCaption();
    setFont(drawing_.font());
    setVisible(control.visible());
}

void CaptionLabel::setClearRight(int x) {
    drawing_.setClearRight(x);
    setFont(drawing_.font());
    update();
}

void CaptionLabel::sync() {
    const forms::Label& control = drawing_.control();
    bool changed = false;
    // Compared as optionals, so a change between "default" and a set colour also counts.
    if (control.backColor() != back_ || control.foreColor() != fore_) {
        back_ = control.backColor();
        fore_ = control.foreColor();
        setPalette(controlPalette(QPalette::Window, back_, QPalette::WindowText, fore_));
        changed = true;
    }
    if (drawing_.takeCaption()) {
        setFont(drawing_.font());
        changed = true;
    }
    // Visibility is applied on every sync, even when nothing else changed.
    setVisible(control.visible());
    if (changed) update();
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawing_.paint(painter, palette().color(QPalette::Window),
                   palette().color(QPalette::WindowText));
}

std::optional<std::size_t> CaptionLabel::partAt(QPoint p) const {
    // The whole label is one part, index 0.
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
    // The widget covers the union of all the cells; each cell's rectangle is then moved into
    // widget coordinates. clearRight needs an entry for every cell.
    for (const forms::Label* c : cells) all |= toPixels(c->rect());
    setGeometry(all);
    setFocusPolicy(Qt::NoFocus);
    if (!cells.empty()) setFont(toQFont(cells.front()->font(), false));
    cells_.reserve(cells.size());
    for (std::size_t k = 0; k < cells.size(); ++k) {
        cells_.push_back(
            {LabelDrawing(*cells[k]), toPixels(cells[k]->rect()).translated(-all.topLeft())});
        cells_.back().drawing.setClearRight(clearRight[k]);
        // Takes the caption, which fits the font, and asks for that cell's area to be repainted.
        sync(k);
    }
}

void CellsWidget::sync(std::size_t k) {
    cells_[k].drawing.takeCaption();
    update(cells_[k].rect);
}

std::optional<std::size_t> CellsWidget::cellAt(QPoint p) const {
    // Searched from the last cell, so where cells overlap, the topmost shown one takes the point;
    // hidden cells are skipped.
    for (std::size_t k = cells_.size(); k-- > 0;) {
        if (cellControl(k).visible() && cells_[k].rect.contains(p)) return k;
    }
    return std::nullopt;
}

void CellsWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QPalette& platform = QGuiApplication::palette();
    for (Cell& cell : cells_) {
        const forms::Label& c = cell.drawing.control();
        // Hidden cells, and cells outside the region being repainted, are not drawn.
        if (!c.visible() || !event->rect().intersects(cell.rect)) continue;
        const auto back = c.backColor();
        const auto fore = c.foreColor();
        // Saved and restored so neither this cell's translation nor its clip reaches the next
        // cell.
        painter.save();
        painter.translate(cell.rect.topLeft());
        // A colour the control leaves unset falls back to the platform palette's colour for that
        // role, as controlPalette() does for widgets.
        cell.drawing.paint(painter, back ? toQColor(*back) : platform.color(QPalette::Window),
                           fore ? toQColor(*fore) : platform.color(QPalette::WindowText));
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
    // The control's left or centred alignment, with the text centred vertically in the box.
    setAlignment(toQt(control.alignment()) | Qt::AlignVCenter);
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
    // Set only when the text differs: QLineEdit::setText also moves the cursor to the end and
    // clears undo, which would disturb typing.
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
    // The caption is set again on every sync.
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
    // Repaints so the new back colour shows.
    update();
}

void BarWidget::paintEvent(QPaintEvent*) {
    // The widget's whole rectangle is filled with its Window colour, which is the control's back
    // colour or the platform's.
    QPainter(this).fillRect(rect(), palette().color(QPalette::Window));
}

}  // namespace desktop
