#pragma once

#include "toolkit/Twips.h"

#include <QPoint>

#include <array>

namespace glyphor::test {

// A position in twips on the editor's client area.
struct TwipsPoint {
    int x;
    int y;
};

// The middle of each segment's line, indexed by segment. Each lies inside that segment's hit
// zone as well, so the same point both picks the segment and samples its pixels. All values are
// multiples of 15 twips: whole pixels at every scale.
inline constexpr std::array<TwipsPoint, 16> segmentMiddles{{
    {840, 2520},  // 0  bottom bar, left half
    {840, 900},   // 1  upper-left diagonal
    {1200, 1980}, // 2  lower centre stroke
    {840, 360},   // 3  top bar, left half
    {480, 1920},  // 4  lower-left side
    {900, 1440},  // 5  middle bar, left half
    {840, 1980},  // 6  lower-left diagonal
    {480, 960},   // 7  upper-left side
    {1920, 1920}, // 8  lower-right side
    {1560, 900},  // 9  upper-right diagonal
    {1500, 1440}, // 10 middle bar, right half
    {1920, 960},  // 11 upper-right side
    {1560, 2520}, // 12 bottom bar, right half
    {1200, 900},  // 13 upper centre stroke
    {1560, 1980}, // 14 lower-right diagonal
    {1560, 360},  // 15 top bar, right half
}};

// The centre of the figure: no segment's zone and no line's pixels.
inline constexpr TwipsPoint figureCentre{1200, 1440};

// Pointer events carry whole pixels; a position between two pixels goes to the one before it.
inline QPoint toPixels(TwipsPoint p) {
    return {p.x / twipsPerPixel, p.y / twipsPerPixel};
}

} // namespace glyphor::test
