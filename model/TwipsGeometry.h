#pragma once

namespace glyphor {

// Positions and sizes on a window's client area, in twips: 1440 to the inch, fifteen to a
// pixel at the usual 96 dots per inch. x grows to the right, y downwards.

struct TwipsPoint {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(const TwipsPoint&, const TwipsPoint&) = default;
};

struct TwipsSize {
    int width = 0;
    int height = 0;
};

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

} // namespace glyphor
