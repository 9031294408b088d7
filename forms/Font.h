#pragma once

namespace forms {

// The three faces the window uses; the desktop face maps each to real fonts.
enum class FontFamily { Gothic, Mincho, Kaisho };

struct Font {
    FontFamily family = FontFamily::Gothic;
    double points = 9;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace forms
