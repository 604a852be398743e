#pragma once

#include <cstdint>

namespace glyphor {

// A 24-bit colour in the layout 0x00BBGGRR: red in the lowest byte, blue in the third.
using Colour = std::uint32_t;

inline constexpr Colour Blue = 0x00FF0000;
inline constexpr Colour LightGrey = 0x00E0E0E0;
inline constexpr Colour Grey = 0x00808080;
inline constexpr Colour White = 0x00FFFFFF;

// The colour of an unlit segment. The lit colour is chosen by the editor window while it loads.
inline constexpr Colour UnlitColour = LightGrey;

constexpr int redOf(Colour c) {
    return static_cast<int>(c & 0xFFu);
}
constexpr int greenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFFu);
}
constexpr int blueOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFFu);
}

} // namespace glyphor
