#include "figure/SegmentLines.h"

#include "model/SegmentGeometry.h"

#include <cstddef>

namespace glyphor {

LineRecord segmentLine(int segment, bool lit, bool highlighted) {
    const SegmentEnds& e = segmentEnds[static_cast<std::size_t>(segment)];
    return LineRecord{e.x1,
                      e.y1,
                      e.x2,
                      e.y2,
                      lit ? blue : unlitColor,
                      highlighted ? mergePen : copyPen,
                      segmentPenWidth,
                      dashStyle};
}

} // namespace glyphor
