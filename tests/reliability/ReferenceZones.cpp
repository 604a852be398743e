#include "tests/reliability/ReferenceZones.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace reliability {

namespace {

struct Band {
    double from;
    double to;
};

// Both bounds belong to a band; where two bands share a bound the earlier band wins, because
// the bands are tried in order.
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

constexpr int none = ReferenceZones::noSegment;

// zoneTable[column - 1][row - 1]
constexpr std::array<std::array<int, 5>, 5> zoneTable{{
    {none, 7, none, 4, none},
    {3, 1, 5, 6, 0},
    {none, 13, none, 2, none},
    {15, 9, 10, 14, 12},
    {none, 11, none, 8, none},
}};

int bandOf(const std::array<Band, 5>& bands, double value) {
    for (int i = 0; i < static_cast<int>(bands.size()); ++i) {
        const Band& band = bands[static_cast<std::size_t>(i)];
        if (band.from <= value && value <= band.to)
            return i + 1;
    }
    return 0;
}

std::vector<double> boundsOf(const std::array<Band, 5>& bands) {
    std::vector<double> bounds;
    for (const Band& band : bands) {
        bounds.push_back(band.from);
        bounds.push_back(band.to);
    }
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    return bounds;
}

} // namespace

int ReferenceZones::column(double x) {
    return bandOf(columnBands, x);
}

int ReferenceZones::row(double y) {
    return bandOf(rowBands, y);
}

int ReferenceZones::segmentAt(double x, double y) {
    const int c = column(x);
    const int r = row(y);
    if (c == 0 || r == 0)
        return noSegment;
    return zoneTable[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)];
}

std::vector<double> ReferenceZones::columnBounds() {
    return boundsOf(columnBands);
}

std::vector<double> ReferenceZones::rowBounds() {
    return boundsOf(rowBands);
}

} // namespace reliability
