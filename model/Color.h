#pragma once

#include <cstdint>

namespace glyphor {

// A 24-bit colour in the layout 0x00BBGGRR: red in the lowest byte, blue in the third.
using Color = std::uint32_t;

inline constexpr Color blue = 0x00FF0000;
inline constexpr Color lightGrey = 0x00E0E0E0;
inline constexpr Color grey = 0x00808080;
inline constexpr Color white = 0x00FFFFFF;
// A shape proposed from the font, not yet the set's own: blue, but paler.
inline constexpr Color paleBlue = 0x00FFA8A8;

// The colour an unlit segment is painted in; a lit one is blue. Colours are chosen only when
// painting: whether a segment is lit is a bit of its character's code bytes.
inline constexpr Color unlitColor = lightGrey;

// The segment the keyboard is on, lit and unlit: darker than either look of the other segments,
// and far apart from each other, so that a switch by the keyboard shows on the segment itself.
inline constexpr Color keyboardLitColor = 0x00800000;   // navy
inline constexpr Color keyboardUnlitColor = 0x00A0A0A0; // mid grey

constexpr int redOf(Color c) {
    return static_cast<int>(c & 0xFFu);
}
constexpr int greenOf(Color c) {
    return static_cast<int>((c >> 8) & 0xFFu);
}
constexpr int blueOf(Color c) {
    return static_cast<int>((c >> 16) & 0xFFu);
}

} // namespace glyphor
