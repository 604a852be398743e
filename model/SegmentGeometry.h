#pragma once

#include "model/SegmentIndex.h"

#include <array>

namespace glyphor {

// Where a segment's line runs: end points in twips on the editor's client area.
struct SegmentEnds {
    int x1, y1, x2, y2;
};

// Segments are drawn with a dashed pen this many pixels wide, which shows as a solid bar.
inline constexpr int segmentPenWidth = 10;

// Indexed by bit number, so neighbours in this table are not neighbours in the figure.
inline constexpr std::array<SegmentEnds, segmentCount> segmentEnds{{
    {1080, 2520, 600, 2520},  // 0  bottom bar, left half
    {720, 600, 960, 1200},    // 1  upper-left diagonal, down to the centre
    {1200, 1680, 1200, 2280}, // 2  lower centre stroke
    {600, 360, 1080, 360},    // 3  top bar, left half
    {480, 1560, 480, 2280},   // 4  lower-left side
    {720, 1440, 1080, 1440},  // 5  middle bar, left half
    {720, 2280, 960, 1680},   // 6  lower-left diagonal, up to the centre
    {480, 600, 480, 1320},    // 7  upper-left side
    {1920, 1560, 1920, 2280}, // 8  lower-right side
    {1680, 600, 1440, 1200},  // 9  upper-right diagonal, down to the centre
    {1320, 1440, 1680, 1440}, // 10 middle bar, right half
    {1920, 600, 1920, 1320},  // 11 upper-right side
    {1800, 2520, 1320, 2520}, // 12 bottom bar, right half
    {1200, 600, 1200, 1200},  // 13 upper centre stroke
    {1440, 1680, 1680, 2280}, // 14 lower-right diagonal, down from the centre
    {1320, 360, 1800, 360},   // 15 top bar, right half
}};

} // namespace glyphor
