#include "tests/reliability/ReferenceZones.h"

#include <algorithm>
#include <array>

namespace reliability {

namespace {

// An interval of twips. Both ends belong to it, except a low end marked open: where the right
// half and the right sides meet at x 1800, the point belongs to the right half.
struct Span {
    double low;
    double high;
    bool lowOpen = false;

    bool holds(double v) const { return (lowOpen ? low < v : low <= v) && v <= high; }
};

struct Zone {
    int segment;
    Span x;
    Span y;
};

// Written segment by segment, from where each line lies: the sides in the outer columns, the
// halves of the bars and the diagonals left and right of the centre strokes, the bars in their
// rows and the strokes and diagonals in the upper or lower half. The ends of the sides and the
// centre strokes near the middle bar lie outside their rectangles.
const std::array<Zone, 16> zones{{
    {0, {580, 1100}, {2450, 2650}},        // bottom bar, left half
    {1, {580, 1100}, {600, 1250}},         // upper-left diagonal
    {2, {1150, 1250}, {1650, 2300}},       // lower centre stroke
    {3, {580, 1100}, {270, 430}},          // top bar, left half
    {4, {420, 570}, {1650, 2300}},         // lower-left side
    {5, {580, 1100}, {1350, 1550}},        // middle bar, left half
    {6, {580, 1100}, {1650, 2300}},        // lower-left diagonal
    {7, {420, 570}, {600, 1250}},          // upper-left side
    {8, {1800, 2000, true}, {1650, 2300}}, // lower-right side
    {9, {1300, 1800}, {600, 1250}},        // upper-right diagonal
    {10, {1300, 1800}, {1350, 1550}},      // middle bar, right half
    {11, {1800, 2000, true}, {600, 1250}}, // upper-right side
    {12, {1300, 1800}, {2450, 2650}},      // bottom bar, right half
    {13, {1150, 1250}, {600, 1250}},       // upper centre stroke
    {14, {1300, 1800}, {1650, 2300}},      // lower-right diagonal
    {15, {1300, 1800}, {270, 430}},        // top bar, right half
}};

template <typename Ends> std::vector<double> boundsOf(Ends ends) {
    std::vector<double> bounds;
    for (const Zone& zone : zones) {
        const Span span = ends(zone);
        bounds.push_back(span.low);
        bounds.push_back(span.high);
    }
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    return bounds;
}

} // namespace

int ReferenceZones::segmentAt(double x, double y) {
    for (const Zone& zone : zones) {
        if (zone.x.holds(x) && zone.y.holds(y))
            return zone.segment;
    }
    return noSegment;
}

std::vector<double> ReferenceZones::columnBounds() {
    return boundsOf([](const Zone& zone) { return zone.x; });
}

std::vector<double> ReferenceZones::rowBounds() {
    return boundsOf([](const Zone& zone) { return zone.y; });
}

} // namespace reliability
