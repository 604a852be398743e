#include "model/HitZones.h"

#include "model/SegmentIndex.h"

#include <array>

namespace glyphor {

namespace {

struct Band {
    int from;
    int to;
};

constexpr std::array<Band, 5> columnBands{{
    {420, 570},   // left sides
    {580, 1100},  // left half
    {1150, 1250}, // centre strokes
    {1300, 1800}, // right half
    {1800, 2000}, // right sides
}};

constexpr std::array<Band, 5> rowBands{{
    {270, 430},   // top bar
    {600, 1250},  // upper half
    {1350, 1550}, // middle bar
    {1650, 2300}, // lower half
    {2450, 2650}, // bottom bar
}};

constexpr int _ = noSegment;

// The segment of each pair of bands: zoneTable[column - 1][row - 1]
constexpr std::array<std::array<int, 5>, 5> zoneTable{{
    {_, 7, _, 4, _},
    {3, 1, 5, 6, 0},
    {_, 13, _, 2, _},
    {15, 9, 10, 14, 12},
    {_, 11, _, 8, _},
}};

// 1-based number of the first band holding v, or 0.
int bandOf(const std::array<Band, 5>& bands, double v) {
    for (int i = 0; i < static_cast<int>(bands.size()); ++i) {
        if (v >= bands[i].from && v <= bands[i].to)
            return i + 1;
    }
    return 0;
}

} // namespace

int columnBand(double x) {
    return bandOf(columnBands, x);
}

int rowBand(double y) {
    return bandOf(rowBands, y);
}

int segmentAt(double x, double y) {
    const int column = columnBand(x);
    const int row = rowBand(y);
    if (column == 0 || row == 0)
        return noSegment;
    return zoneTable[column - 1][row - 1];
}

} // namespace glyphor
