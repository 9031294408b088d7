#pragma once
// The widgets that stand for forms controls. Each takes its control's state
// in sync(), which the face calls from the control's listener.
#include <QFont>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QString>
#include <QTextLayout>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "forms/Controls.h"

namespace desktop {

// A widget whose parts take clicks. A left press released over the part
// it went down on is a click; a double click's second press is nothing, so
// a fast double click counts as one click.
class ClickArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The part at `p` (widget coordinates) that takes clicks, if any.
    virtual std::optional<std::size_t> partAt(QPoint p) const = 0;
    virtual QRect partRect(std::size_t k) const = 0;
    // Any press, of any button, before it is judged.
    virtual void pressed() {}
    virtual void clicked(std::size_t k) = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<std::size_t> down_;
};

// A label drawn as the forms layer draws it, in the label's own
// coordinates: opaque back, an optional thin frame, the caption from the
// top, wrapped and clipped. Keeps the fitted font and the laid-out caption
// between paints.
class LabelDrawing {
public:
    explicit LabelDrawing(const forms::Label& control);

    const forms::Label& control() const { return *control_; }
    // The font the caption is drawn in: the control's, narrowed to fit.
    const QFont& font() const { return font_; }

    // Takes the control's caption; whether it changed.
    bool takeCaption();
    // Keeps the caption left of `x`: a control lying above the label's
    // right end would hide the caption's last characters.
    void setClearRight(int x);
    // Whether the caption shows whole, none of it cut off.
    bool readsWhole() const;

    void paint(QPainter& painter, const QColor& back, const QColor& fore);

private:
    QRectF textArea() const;
    void refit();

    const forms::Label* control_;
    QSize size_;
    int clearRight_;
    QFont designFont_, font_;
    QString caption_;
    std::unique_ptr<QTextLayout> layout_;
};

// A label as a widget of its own.
class CaptionLabel : public ClickArea {
public:
    CaptionLabel(const forms::Label& control, QWidget* parent);

    void sync();

    // As LabelDrawing's, in label coordinates.
    void setClearRight(int x);
    bool readsWhole() const { return drawing_.readsWhole(); }

    // A press of any button raises onPress; a left press released over the
    // same label raises onClick. A double click's second press raises
    // neither, so a fast double click counts as one click.
    std::function<void()> onPress;
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    std::optional<std::size_t> partAt(QPoint p) const override;
    QRect partRect(std::size_t) const override { return rect(); }
    void pressed() override;
    void clicked(std::size_t) override;

private:
    LabelDrawing drawing_;
    std::optional<forms::Color> back_, fore_;
};

// Labels of one kind drawn as the forms layer draws a label, by one widget:
// each cell is painted where its control lies, later cells above earlier
// ones, only while its control is shown. A grid of 162 overlapping labels
// costs one widget instead of 162.
class CellsWidget : public ClickArea {
public:
    // `cells` bottom to top; `clearRight[k]` as for CaptionLabel, in the
    // cell's own coordinates.
    CellsWidget(std::vector<const forms::Label*> cells, const std::vector<int>& clearRight,
                QWidget* parent);

    // Takes the state of cell k (an index into `cells`).
    void sync(std::size_t k);

    // The topmost shown cell at `p` (widget coordinates), if any.
    std::optional<std::size_t> cellAt(QPoint p) const;
    // Cell k's rectangle in widget coordinates.
    QRect cellRect(std::size_t k) const { return cells_[k].rect; }
    const forms::Label& cellControl(std::size_t k) const { return cells_[k].drawing.control(); }

    // A left press released over the same shown cell raises onClick with
    // its index; a double click's second press raises nothing.
    std::function<void(std::size_t)> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    std::optional<std::size_t> partAt(QPoint p) const override { return cellAt(p); }
    QRect partRect(std::size_t k) const override { return cellRect(k); }
    void clicked(std::size_t k) override;

private:
    struct Cell {
        LabelDrawing drawing;
        QRect rect;  // in widget coordinates
    };
    std::vector<Cell> cells_;
};

class TextBoxWidget : public QLineEdit {
public:
    TextBoxWidget(forms::TextBox& control, QWidget* parent);
    void sync();

private:
    forms::TextBox& control_;
};

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(const forms::CommandButton& control, QWidget* parent);
    void sync();

private:
    const forms::CommandButton& control_;
};

// A picture box used as a bar: nothing but its back colour.
class BarWidget : public QWidget {
public:
    BarWidget(const forms::PictureBox& control, QWidget* parent);
    void sync();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const forms::PictureBox& control_;
};

}  // namespace desktop
