#pragma once

#include <cstdint>

namespace glyphor {

// A 24-bit colour in the layout 0x00BBGGRR: red in the lowest byte, blue in the third.
using Colour = std::uint32_t;

inline constexpr Colour Blau = 0x00FF0000;
inline constexpr Colour Hellgrau = 0x00E0E0E0;
inline constexpr Colour Grau = 0x00808080;
inline constexpr Colour Weiss = 0x00FFFFFF;

// The colour of an unlit segment. The lit colour is chosen by the editor window while it loads.
inline constexpr Colour Farbe_aus = Hellgrau;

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
