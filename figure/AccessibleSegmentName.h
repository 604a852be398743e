#pragma once

#include <QString>

namespace glyphor {

// What a screen reader calls a segment: its index and where it lies in the figure, as height,
// side and direction of its stroke, e.g. "Segment 5, Mitte links waagerecht".
QString accessibleSegmentName(int segment);

} // namespace glyphor
