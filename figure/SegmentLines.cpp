/*
 * Builds a segment's line from its fixed ends; the colour follows the lit state and the keyboard
 * highlight, and the draw mode follows the pointer highlight.
 */
#include "figure/SegmentLines.h"

#include "model/SegmentGeometry.h"

#include <cstddef>

namespace glyphor {

LineRecord segmentLine(int segment, bool lit, Highlight highlight) {
    const SegmentEnds& e = segmentEnds[static_cast<std::size_t>(segment)];
    const bool keyboard = highlight == Highlight::keyboard;
    // A pointer highlight keeps the normal colour: a lit segment is still blue, only painted with
    // mergePen.
    const Color color =
        keyboard ? (lit ? keyboardLitColor : keyboardUnlitColor) : (lit ? blue : unlitColor);
    return LineRecord{e.x1,
                      e.y1,
                      e.x2,
                      e.y2,
                      color,
                      highlight == Highlight::pointer ? mergePen : copyPen,
                      segmentPenWidth,
                      dashStyle};
}

} // namespace glyphor
