#pragma once
// Plain controls: each holds its design values and the state the handlers
// read and write. A value read back is exactly the value last written.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "forms/Color.h"
#include "forms/Font.h"

namespace forms {

// Place and size in twips (1/1440 inch).
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class Align { Left, Centre };
enum class Border { None, Single };

// Design values a label or box is created with; an empty colour means the
// platform's standard one.
struct Look {
    Font font{};
    std::optional<Color> fore{};
    std::optional<Color> back{};
    Border border = Border::None;
    Align align = Align::Left;
    bool visible = true;
};

class Control {
public:
    explicit Control(Rect r) : rect_(r) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    int left() const { return rect_.left; }
    int top() const { return rect_.top; }
    int width() const { return rect_.width; }
    int height() const { return rect_.height; }
    Rect rect() const { return rect_; }

    // One optional observer of every change (the desktop face).
    void setListener(std::function<void()> f) { listener_ = std::move(f); }

protected:
    void changed() {
        if (listener_) listener_();
    }

private:
    Rect rect_;
    std::function<void()> listener_;
};

// Shared state of the controls that carry a look: colours and visibility.
class VisualControl : public Control {
public:
    VisualControl(Rect r, Look look) : Control(r), look_(std::move(look)) {}

    const Font& font() const { return look_.font; }
    std::optional<Color> foreColor() const { return look_.fore; }
    std::optional<Color> backColor() const { return look_.back; }
    Border border() const { return look_.border; }
    Align alignment() const { return look_.align; }
    bool visible() const { return look_.visible; }

    void setBackColor(Color c) {
        look_.back = c;
        changed();
    }
    void setVisible(bool v) {
        look_.visible = v;
        changed();
    }

private:
    Look look_;
};

// A control that holds one text: a caption or a text box's text.
class TextControl : public VisualControl {
public:
    TextControl(Rect r, Look look, std::u16string text)
        : VisualControl(r, std::move(look)), text_(std::move(text)) {}

protected:
    const std::u16string& heldText() const { return text_; }
    void setHeldText(std::u16string s) {
        text_ = std::move(s);
        changed();
    }

private:
    std::u16string text_;
};

// Labels and buttons: their text is a caption.
class Captioned : public TextControl {
public:
    using TextControl::TextControl;
    const std::u16string& caption() const { return heldText(); }
    void setCaption(std::u16string s) { setHeldText(std::move(s)); }
};

class Label final : public Captioned {
public:
    Label(Rect r, Look look, std::u16string caption = {})
        : Captioned(r, std::move(look), std::move(caption)) {}
};

class CommandButton final : public Captioned {
public:
    using Captioned::Captioned;
};

// Single-line text box with the standard border; the user may type into it.
class TextBox final : public TextControl {
public:
    TextBox(Rect r, Look look, std::u16string text = {})
        : TextControl(r, std::move(look), std::move(text)) {}
    const std::u16string& text() const { return heldText(); }
    void setText(std::u16string s) { setHeldText(std::move(s)); }
};

// A coloured bar: it shows only its back colour.
class PictureBox : public Control {
public:
    explicit PictureBox(Rect r) : Control(r) {}

    std::optional<Color> backColor() const { return back_; }
    void setBackColor(Color c) {
        back_ = c;
        changed();
    }

private:
    std::optional<Color> back_;
};

// Interval in milliseconds; 0 stops the timer.
class Timer {
public:
    explicit Timer(int interval) : interval_(interval) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const { return interval_; }
    void setInterval(int ms) {
        interval_ = ms;
        if (listener_) listener_();
    }
    void setListener(std::function<void()> f) { listener_ = std::move(f); }

private:
    int interval_;
    std::function<void()> listener_;
};

}  // namespace forms
