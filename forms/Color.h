/*
 * An RGB colour, eight bits a channel, compared by value.
 */
#pragma once
#include <cstdint>

namespace forms {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace forms
