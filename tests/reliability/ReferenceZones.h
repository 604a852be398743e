#pragma once

#include <vector>

namespace reliability {

// Which segment lies under a pointer position given in twips, for the reference model. Each
// segment is picked inside a rectangle of its own around its line; the rectangles do not
// overlap, and a position in none of them picks no segment. Values are compared exactly as they
// arrive, never rounded.
class ReferenceZones {
public:
    static constexpr int noSegment = 100;

    // Segment index 0 to 15, or noSegment.
    static int segmentAt(double x, double y);

    // Every x and every y at which a segment's rectangle begins or ends, ascending and each once.
    static std::vector<double> columnBounds();
    static std::vector<double> rowBounds();
};

} // namespace reliability
