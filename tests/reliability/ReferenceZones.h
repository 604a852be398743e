#pragma once

#include <vector>

namespace reliability {

// Which segment lies under a pointer position given in twips, for the reference model. The
// figure is cut into five column bands and five row bands (closed intervals, tested in order);
// a pair of band numbers names a segment through a fixed table. Values are compared exactly as
// they arrive, never rounded.
class ReferenceZones {
public:
    static constexpr int noSegment = 100;

    // Band number 1 to 5, or 0 when the value lies in no band.
    static int column(double x);
    static int row(double y);

    // Segment index 0 to 15, or noSegment.
    static int segmentAt(double x, double y);

    // Every bound of the column bands and of the row bands, ascending and each once: where a
    // zone begins or ends.
    static std::vector<double> columnBounds();
    static std::vector<double> rowBounds();
};

} // namespace reliability
