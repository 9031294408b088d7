// Toggles of the reading, explanation and how-to-play panels.
#include "board/Form1.h"

namespace {
// Decides by the panel's visibility alone, never by the button's caption;
// returns whether the panel is shown after the press.
bool toggle(forms::Label& panel, forms::CommandButton& button, const char16_t* name,
            const char16_t* putAway) {
    const bool show = !panel.visible();
    panel.setVisible(show);
    button.setCaption(show ? putAway : name);
    return show;
}
}  // namespace

void Form1::Command8_Click() { toggle(Label11, Command8, u"遊び方", u"遊び方を消す"); }

void Form1::Command9_Click() { toggle(Label20, Command9, u"読み", u"読みを消す"); }

void Form1::Command10_Click() {
    const bool shown = toggle(Label21, Command10, u"解\u3000説", u"解説を消す");
    Command8.setVisible(!shown);
}
